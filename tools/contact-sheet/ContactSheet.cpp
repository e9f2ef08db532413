// Renders every SVG under an art folder onto one labelled PNG, grouped by file-name prefix,
// so the whole kit can be checked for consistent outlines, margins and colours at a glance.
// Every item is drawn at the same scale, which keeps relative sizes honest.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Item {
    std::string label;  // path relative to the art folder, without ".svg"
    RsvgHandle* handle = nullptr;
    double width = 0;  // design size in SVG user units
    double height = 0;
};

struct Options {
    fs::path artDir;
    fs::path output;
    double scale = 0.75;
    double sheetWidth = 1800;
    std::string filter;
    std::vector<std::string> exclude;  // files whose path contains one of these are left out
    std::vector<std::string> first;    // group prefixes drawn before all others, in this order
    std::string title = "Wobbleroot UI kit";
};

constexpr double kPad = 18;
constexpr double kLabelHeight = 22;
constexpr double kHeadingHeight = 44;

// The group is the file's folder plus the first word of its name: ui/button_green_normal ->
// ui/button.
std::string GroupOf(const std::string& label) {
    const auto slash = label.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : label.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? label : label.substr(slash + 1);
    return folder + name.substr(0, name.find('_'));
}

bool LoadItem(const fs::path& file, const fs::path& root, Item& item) {
    GError* error = nullptr;
    item.handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (item.handle == nullptr) {
        std::fprintf(stderr, "contact-sheet: %s: %s\n", file.c_str(), error ? error->message : "?");
        if (error) g_error_free(error);
        return false;
    }
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(item.handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) {
        std::fprintf(stderr, "contact-sheet: %s has no viewBox\n", file.c_str());
        g_object_unref(item.handle);
        return false;
    }
    item.width = viewBox.width;
    item.height = viewBox.height;
    item.label = fs::relative(file, root).replace_extension().generic_string();
    return true;
}

void DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
              double r, double g, double b) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

double TextWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Every item is drawn at the sheet's scale, except one too wide for a line, which is shrunk to fit
// (a 60-unit level marker, for instance).
double ScaleOf(const Item& item, const Options& opt) {
    const double fit = (opt.sheetWidth - 4 * kPad) / std::max(item.width, 1.0);
    return std::min(opt.scale, fit);
}

// Groups sort by the first --first prefix they match, then by name.
using GroupKey = std::pair<size_t, std::string>;
using Groups = std::map<GroupKey, std::vector<Item>>;

GroupKey KeyOf(const std::string& group, const Options& opt) {
    for (size_t i = 0; i < opt.first.size(); ++i) {
        if (group.rfind(opt.first[i], 0) == 0) return {i, group};
    }
    return {opt.first.size(), group};
}

struct Placed {
    const Item* item;
    double x, y, cellW, cellH;
};

struct Heading {
    std::string text;
    double x, y;
};

// Each group becomes a block (its heading over its items, wrapped at the sheet width); blocks are
// packed left to right on shelves so that small groups share a line. Returns the sheet height.
double Layout(cairo_t* measure, const Groups& groups, const Options& opt,
              std::vector<Placed>& placed, std::vector<Heading>& headings) {
    const double usable = opt.sheetWidth - 2 * kPad;
    double shelfX = kPad, shelfY = kPad + 56, shelfHeight = 0;  // room for the sheet title
    for (const auto& [key, items] : groups) {
        // Lay the block out at the origin first to learn its size.
        std::vector<Placed> block;
        double x = 0, y = kHeadingHeight, rowHeight = 0, width = 0;
        width = TextWidth(measure, key.second, 18) * 1.1;
        for (const Item& item : items) {
            const double labelW = TextWidth(measure, fs::path(item.label).filename().string(), 12);
            const double scale = ScaleOf(item, opt);
            const double cellW = std::max(item.width * scale, labelW) + kPad;
            const double cellH = item.height * scale + kLabelHeight + kPad;
            if (x + cellW > usable && x > 0) {
                x = 0;
                y += rowHeight + kPad / 2;
                rowHeight = 0;
            }
            block.push_back({&item, x, y, cellW, cellH});
            x += cellW + kPad / 2;
            width = std::max(width, x - kPad / 2);
            rowHeight = std::max(rowHeight, cellH);
        }
        const double height = y + rowHeight;
        if (shelfX > kPad && shelfX + width > kPad + usable) {
            shelfX = kPad;
            shelfY += shelfHeight + kPad;
            shelfHeight = 0;
        }
        headings.push_back({key.second, shelfX, shelfY});
        for (Placed p : block) {
            p.x += shelfX;
            p.y += shelfY;
            placed.push_back(p);
        }
        shelfX += width + 2 * kPad;
        shelfHeight = std::max(shelfHeight, height);
    }
    return shelfY + shelfHeight + kPad;
}

bool ParseArgs(int argc, char** argv, Options& opt) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scale" || arg == "--width" || arg == "--filter" || arg == "--first" ||
             arg == "--exclude" || arg == "--title") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--scale") opt.scale = std::atof(value.c_str());
            if (arg == "--width") opt.sheetWidth = std::atof(value.c_str());
            if (arg == "--filter") opt.filter = value;
            if (arg == "--exclude") opt.exclude.push_back(value);
            if (arg == "--first") opt.first.push_back(value);
            if (arg == "--title") opt.title = value;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || opt.scale <= 0 || opt.sheetWidth < 200) return false;
    opt.artDir = positional[0];
    opt.output = positional[1];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::fprintf(
            stderr,
            "usage: contact-sheet [--scale S] [--width PX] [--filter TEXT] [--exclude TEXT]... "
            "[--first PREFIX]... [--title TEXT] ART_DIR OUT.png\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(opt.artDir)) {
        const std::string path = entry.path().string();
        const bool excluded =
            std::any_of(opt.exclude.begin(), opt.exclude.end(),
                        [&](const auto& e) { return path.find(e) != std::string::npos; });
        if (entry.is_regular_file() && entry.path().extension() == ".svg" &&
            path.find(opt.filter) != std::string::npos && !excluded) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    Groups groups;
    int failures = 0;
    for (const auto& file : files) {
        Item item;
        if (LoadItem(file, opt.artDir, item)) {
            groups[KeyOf(GroupOf(item.label), opt)].push_back(item);
        } else {
            ++failures;
        }
    }

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    std::vector<Placed> placed;
    std::vector<Heading> headings;
    const double height = Layout(measure, groups, opt, placed, headings);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(opt.sheetWidth), static_cast<int>(std::ceil(height)));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.95);
    cairo_paint(cr);
    DrawText(cr,
             opt.title + "  -  " + std::to_string(placed.size()) + " pieces, drawn at " +
                 std::to_string(static_cast<int>(opt.scale * 100 + 0.5)) + "%",
             kPad, kPad + 30, 26, true, 0.17, 0.11, 0.25);
    for (const Heading& h : headings) {
        DrawText(cr, h.text, h.x, h.y + 28, 18, true, 0.17, 0.11, 0.25);
    }
    for (const Placed& p : placed) {
        RoundedRect(cr, p.x, p.y, p.cellW, p.cellH, 10);
        cairo_set_source_rgb(cr, 0.86, 0.83, 0.90);
        cairo_fill(cr);
        const double scale = ScaleOf(*p.item, opt);
        const double w = p.item->width * scale, h = p.item->height * scale;
        RsvgRectangle viewport{p.x + (p.cellW - w) / 2, p.y + kPad / 2, w, h};
        // The game renders each file into a surface of its own size, so paint outside the
        // viewBox never shows there; clip the same way here.
        cairo_save(cr);
        cairo_rectangle(cr, viewport.x, viewport.y, viewport.width, viewport.height);
        cairo_clip(cr);
        GError* error = nullptr;
        const bool rendered = rsvg_handle_render_document(p.item->handle, cr, &viewport, &error);
        cairo_restore(cr);
        if (!rendered) {
            std::fprintf(stderr, "contact-sheet: %s: %s\n", p.item->label.c_str(),
                         error ? error->message : "render failed");
            if (error) g_error_free(error);
            ++failures;
        }
        const std::string name = fs::path(p.item->label).filename().string();
        DrawText(cr, name, p.x + (p.cellW - TextWidth(cr, name, 12)) / 2, p.y + p.cellH - 8, 12,
                 false, 0.25, 0.2, 0.32);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, opt.output.c_str());
    cairo_surface_destroy(surface);
    for (auto& [key, items] : groups) {
        for (Item& item : items) g_object_unref(item.handle);
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", opt.output.c_str());
        return 1;
    }
    std::printf("%zu pieces -> %s\n", placed.size(), opt.output.c_str());
    return failures == 0 ? 0 : 1;
}
