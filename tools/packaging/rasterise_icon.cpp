// Build-time tool: draws the desktop icon's SVG as the PNG sizes of the hicolor icon theme.
//   rasterise_icon SOURCE.svg OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/<SOURCE's name>.png for each SIZE; exits 1 when the SVG
// cannot be read or a PNG cannot be written.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

bool WriteIcon(RsvgHandle* svg, int size, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    GError* error = nullptr;
    bool ok = rsvg_handle_render_document(svg, cr, &viewport, &error);
    if (!ok) {
        std::cerr << "rasterise_icon: " << (error ? error->message : "cannot render") << "\n";
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    ok = ok && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: rasterise_icon SOURCE.svg OUTPUT_DIR SIZE...\n";
        return 2;
    }
    const std::filesystem::path source = argv[1], output = argv[2];
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(source.c_str(), &error);
    if (!svg) {
        std::cerr << "rasterise_icon: " << source << ": " << (error ? error->message : "unreadable")
                  << "\n";
        if (error) g_error_free(error);
        return 1;
    }
    int code = 0;
    for (int i = 3; i < argc && code == 0; ++i) {
        const int size = std::stoi(argv[i]);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file =
            output / folder / "apps" / source.filename().replace_extension(".png");
        std::filesystem::create_directories(file.parent_path());
        if (!WriteIcon(svg, size, file)) {
            std::cerr << "rasterise_icon: cannot write " << file << "\n";
            code = 1;
        }
    }
    g_object_unref(svg);
    return code;
}
