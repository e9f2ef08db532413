/*
 * Loads SVG files with librsvg and draws them through Cairo into 32-bit pixels that SDL can blend.
 * Load settles a positive natural size for the document, and RenderInto divides by that size to
 * scale the drawing to the pixels requested. Render is the same drawing into a buffer of its own,
 * while RenderInto writes to memory the caller owns, such as a locked texture.
 */
#include "platform/render/SvgDocument.h"

#include <algorithm>
#include <cstring>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "platform/core/Resources.h"

namespace wr {

std::unique_ptr<SvgDocument> SvgDocument::Load(const std::filesystem::path& file,
                                               std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
    if (!handle) {
        error = gerror ? gerror->message : "cannot be read";
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        // Sizes in percent leave only the view box to go by.
        gboolean hasViewBox = FALSE, dummyW = FALSE, dummyH = FALSE;
        RsvgLength lw, lh;
        RsvgRectangle viewBox{0, 0, 0, 0};
        rsvg_handle_get_intrinsic_dimensions(handle, &dummyW, &lw, &dummyH, &lh, &hasViewBox,
                                             &viewBox);
        if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
            w = viewBox.width;
            h = viewBox.height;
        } else {
            // An arbitrary but positive size for files that state none, since a zero here would
            // become a division by zero in RenderInto.
            w = h = 100;
        }
    }
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    // A plain substring search, so "<textPath" or a mention inside a comment counts too. A file
    // that cannot be read again is taken to contain text.
    const bool hasText = !bytes || bytes->find("<text") != std::string::npos;
    return std::unique_ptr<SvgDocument>(
        new SvgDocument(handle, Vec2(static_cast<float>(w), static_cast<float>(h)), hasText));
}

SvgDocument::~SvgDocument() {
    // Releases the reference obtained in Load, which the document took over on construction.
    g_object_unref(handle_);
}

Raster SvgDocument::Render(int width, int height) const {
    Raster raster;
    // Sizes below one are raised to one, so the buffer is never empty.
    raster.width = std::max(1, width);
    raster.height = std::max(1, height);
    raster.pixels.resize(static_cast<size_t>(raster.width) * raster.height);
    RenderInto(raster.width, raster.height, raster.pixels.data(), raster.width * 4);
    return raster;
}

// Needs positive sizes and at least width * 4 bytes per row. The pixels are cleared first because
// Cairo paints over what is there, and a locked texture may hold anything; padding after each row
// is left alone.
void SvgDocument::RenderInto(int width, int height, uint32_t* pixels, int pitch) const {
    // Cairo draws straight into the pixels, so the picture is never held twice.
    for (int y = 0; y < height; ++y)
        std::memset(reinterpret_cast<unsigned char*>(pixels) + static_cast<size_t>(y) * pitch, 0,
                    static_cast<size_t>(width) * 4);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, pitch);
    cairo_t* cr = cairo_create(surface);
    // Each axis is scaled on its own, so the document's size maps onto the full target: a 100x50
    // picture drawn at 200x200 is scaled by 2 and 4.
    cairo_scale(cr, width / size_.x, height / size_.y);
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    GError* gerror = nullptr;
    // A failed render is not reported: the caller gets whatever was drawn up to then, possibly a
    // transparent picture.
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &gerror) && gerror)
        g_error_free(gerror);
    cairo_destroy(cr);
    // Drawing must be complete in memory before the loop below reads the pixels directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    // Cairo keeps premultiplied alpha; SDL blends straight alpha.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels) +
                                                static_cast<size_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            uint32_t& p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) {
                p = 0;
            } else if (a != 255) {
                // Dividing by alpha restores the straight colour, with a / 2 added to round to
                // nearest: a stored 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap
                // stops a channel above its alpha from spilling into its neighbour. Alpha 0 is
                // handled apart to avoid dividing by zero, and opaque pixels are the same in both
                // forms.
                const uint32_t r = std::min(255u, (((p >> 16) & 0xFF) * 255 + a / 2) / a);
                const uint32_t g = std::min(255u, (((p >> 8) & 0xFF) * 255 + a / 2) / a);
                const uint32_t b = std::min(255u, ((p & 0xFF) * 255 + a / 2) / a);
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
}

}  // namespace wr
