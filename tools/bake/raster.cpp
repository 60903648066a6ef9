/*
 * Renders SVG text through librsvg onto a cairo surface in memory, then saves that as PNG or JPEG.
 * `rasterise` picks the format, and with it whether the surface starts transparent or white.
 * Failures are thrown as plain runtime errors without a place, which the oven adds when it reports
 * them.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace bake {
namespace {

// A string, because gdk-pixbuf takes its save options as pairs of strings.
constexpr const char* jpegQuality = "90";

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface draw(std::string_view svg, bool onWhite) {
    g_autoptr(GError) error = nullptr;
    const Handle drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!drawing) throw std::runtime_error(error->message);

    RsvgRectangle box{};
    // Fails for a drawing without a usable size of its own. The lower limit of 1 also keeps the
    // rounding below from giving a surface without pixels.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &box.width, &box.height) || box.width < 1 ||
        box.height < 1) {
        throw std::runtime_error("the drawing needs a width and a height");
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(box.width)),
                                               static_cast<int>(std::lround(box.height))),
                    cairo_surface_destroy);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    // JPEG has no transparency. Bare pixels of the surface are all zero and would come out black.
    if (onWhite) {
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        cairo_paint(canvas.get());
    }
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &box, &error)) {
        throw std::runtime_error(error->message);
    }
    // Cairo may still hold back drawing, and `saveJpeg` reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

void savePng(cairo_surface_t* surface, const fs::path& file) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

void saveJpeg(cairo_surface_t* surface, const fs::path& file) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    g_autoptr(GdkPixbuf) picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    // Rows are found by stride, since either image may pad them: five RGB pixels take 15 bytes,
    // but a row can be 16 long.
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
        guchar* to = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture);
        for (int x = 0; x < width; ++x) {
            // Cairo packs a pixel into one native 32-bit number with alpha on top, so shifts work
            // in either byte order: 0xFF204060 gives 0x20, 0x40, 0x60. On white, alpha is full and
            // the colours need no division by it.
            for (const int shift : {16, 8, 0}) *to++ = static_cast<guchar>(from[x] >> shift);
        }
    }
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_save(picture, file.c_str(), "jpeg", &error, "quality", jpegQuality, nullptr)) {
        throw std::runtime_error(error->message);
    }
}

}  // namespace

const std::vector<fs::path>& pictureTools() {
    const fs::path code = BAKE_FOLDER;
    // Listing the code makes a change to it bake the pictures anew. A new file that affects how
    // they look belongs here too.
    static const std::vector<fs::path> tools{code / "drawings.cpp", code / "raster.cpp",
                                             LANTERNFOX_DISPLAY_FONT, LANTERNFOX_LABEL_FONT};
    return tools;
}

void rasterise(std::string_view svg, const fs::path& file) {
    // Any other extension gives PNG; `Plan` lets only these two through.
    if (file.extension() == ".jpg") {
        saveJpeg(draw(svg, true).get(), file);
    } else {
        savePng(draw(svg, false).get(), file);
    }
}

}  // namespace bake
