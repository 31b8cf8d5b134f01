/*
 * Turns SVG markup into pixels with librsvg and cairo, and pixels into PNG data with libspng.
 * Drawing wraps the markup in a small document whose transform carries origin and scale, then
 * renders it onto the canvas's surface. Measuring takes two passes: librsvg's geometry gives a
 * rough box, then a canvas of that size is drawn and its alpha scanned for the exact bounds.
 * Pixels stay premultiplied on the surface, and EncodePng divides the alpha out again.
 */
#include "picture/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Ink is looked for this far from the origin, and this far beyond the shapes for the sake of blurs.
constexpr int c_iFarthestInk = 2048;
constexpr int c_iBlurRoom = 16;
// Both limits are alpha out of 255. Below 2, which is 0 or 1, a pixel counts as empty and does not
// widen the bounds.
constexpr uint32_t c_iFaintestInk = 2;
// About half opaque. Softer pixels still count towards the bounds but give no edge points.
constexpr uint32_t c_iSolidInk = 128;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Copies the message before g_clear_error frees it. `error` may be null even on failure, hence the
// stock text.
void Check(bool succeeded, GError* error) {
    if (succeeded) return;
    const std::string what = error ? error->message : "the SVG cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(what);
}

// The matrix sends a markup point p to p * scale + origin: with scale 4 and origin 10, x = 3 lands
// on pixel 22. The stroke and font attributes sit on the group, so the markup inherits them
// wherever it sets none itself.
SvgHandle ParseSvg(const std::string& markup, const RsvgRectangle& viewport, Point origin, Point scale) {
    const std::string text = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})" )svg"
        R"svg(stroke-linecap="round" stroke-linejoin="round" font-family="League Spartan" font-weight="800">{}</g></svg>)svg",
        viewport.width, viewport.height, scale.x, scale.y, origin.x, origin.y, markup);
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                     g_object_unref);
    Check(handle != nullptr, error);
    return handle;
}

Rect RoughBounds(std::string markup) {
    // Measuring would otherwise run every filter and mask over the whole search area.
    for (const std::string_view costly : {" filter=", " mask=", " opacity="}) {
        // Spoils the first letter of the name, so " filter=" becomes " _ilter=", an attribute that
        // means nothing to SVG. The length stays the same, and `markup` is this function's own
        // copy.
        for (size_t at = 0; (at = markup.find(costly, at)) != std::string::npos;) markup[++at] = '_';
    }
    // The origin sits in the middle of a 4096 x 4096 viewport, so ink at negative coordinates is
    // found too.
    const RsvgRectangle viewport = {0, 0, 2 * c_iFarthestInk, 2 * c_iFarthestInk};
    const SvgHandle handle = ParseSvg(markup, viewport, {c_iFarthestInk, c_iFarthestInk}, {1, 1});
    RsvgRectangle ink = {}, logical = {};
    GError* error = nullptr;
    const bool measured = rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error);
    Check(measured, error);
    // Takes the centring off again and adds 16 units on each side. Ink at 2058 with width 20 gives
    // x = -6 and w = 52, which covers the true 10 to 30 with room for a blur, since filters were
    // not measured.
    return {Round(ink.x) - c_iFarthestInk - c_iBlurRoom, Round(ink.y) - c_iFarthestInk - c_iBlurRoom,
            Round(ink.width) + 2 * c_iBlurRoom, Round(ink.height) + 2 * c_iBlurRoom};
}

}  // namespace

// Cairo answers a failed creation with an object in an error state, not with null, so the status
// has to be asked for.
Canvas::Canvas(int width, int height)
    : m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      m_pContext(cairo_create(m_pSurface.get()), cairo_destroy) {
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("a picture cannot be {} x {} pixels", width, height));
    }
}

void Canvas::DrawSvg(const std::string& markup, Point origin, Point scale) {
    // librsvg misplaces anchored text under an uneven scale, so lettering is drawn evenly and then resampled.
    if (scale.x != scale.y && markup.find("<text") != std::string::npos) {
        // Twice the larger scale, so that resampling only ever shrinks. With scale 4 x 2, `even`
        // is 8 and `growth` 2 x 4: a canvas of 100 x 100 is drawn at 201 x 401, the extra pixel
        // making up for rounding.
        const double even = 2 * std::max(scale.x, scale.y);
        const Point growth = {even / scale.x, even / scale.y};
        Canvas large(Round(Width() * growth.x) + 1, Round(Height() * growth.y) + 1);
        // Both scales are equal here, so the call cannot come back into this branch.
        large.DrawSvg(markup, {origin.x * growth.x, origin.y * growth.y}, {even, even});
        // Paste works under the context's current transform, which shrinks the large canvas.
        // Restoring it keeps later drawing unscaled.
        cairo_save(Context());
        cairo_scale(Context(), 1 / growth.x, 1 / growth.y);
        Paste(large, 0, 0);
        cairo_restore(Context());
        return;
    }

    const RsvgRectangle viewport = {0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
    const SvgHandle handle = ParseSvg(markup, viewport, origin, scale);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), Context(), &viewport, &error);
    Check(drawn, error);
}

// Paints over what is there, so earlier pixels show through wherever `other` is transparent.
void Canvas::Paste(const Canvas& other, int x, int y) {
    cairo_set_source_surface(Context(), other.Surface(), x, y);
    cairo_paint(Context());
}

void Canvas::Tint(uint32_t colour) {
    for (int y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        for (int x = 0, width = Width(); x < width; ++x) {
            // Alpha is kept. As the pixels are premultiplied and a tint channel is at most 255, no
            // channel can end up above its alpha: 200 tinted by 128 gives 100.
            uint32_t tinted = row[x] & 0xff000000;
            for (const int shift : {0, 8, 16})
                tinted |= (row[x] >> shift & 255) * (colour >> shift & 255) / 255 << shift;
            row[x] = tinted;
        }
    }
    // Cairo must be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(Surface());
}

// Flushing finishes pending drawing before the memory is touched. The stride counts bytes, so it
// is added before the cast. Whoever writes through the pointer must mark the surface dirty
// afterwards, as Tint does.
uint32_t* Canvas::Row(int y) const {
    cairo_surface_flush(Surface());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()) +
                                       y * cairo_image_surface_get_stride(Surface()));
}

Ink MeasureInk(const std::string& markup) {
    const Rect rough = RoughBounds(markup);
    Canvas canvas(rough.w, rough.h);
    canvas.DrawSvg(markup, {-1.0 * rough.x, -1.0 * rough.y}, {1, 1});

    Ink ink;
    // The limits start inside out, so the first pixel with ink sets them all; `right` stays -1 if
    // there is none.
    int left = rough.w, top = rough.h, right = -1, bottom = -1;
    for (int y = 0; y < rough.h; ++y) {
        const uint32_t* row = canvas.Row(y);
        std::vector<Point> solid;
        for (int x = 0; x < rough.w; ++x) {
            const uint32_t alpha = row[x] >> 24;
            if (alpha < c_iFaintestInk) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
            // The half steps to the pixel's centre, in the units of the markup.
            if (alpha >= c_iSolidInk) solid.push_back({rough.x + x + 0.5, rough.y + y + 0.5});
        }
        // A row with a single solid pixel adds the same point twice.
        if (!solid.empty()) ink.edge.insert(ink.edge.end(), {solid.front(), solid.back()});
    }
    // One clear pixel on each side: ink in columns 5 to 9 starts the bounds at 4 with width 7.
    if (right >= 0) ink.bounds = {rough.x + left - 1, rough.y + top - 1, right - left + 3, bottom - top + 3};
    return ink;
}

std::string EncodePng(const Canvas& canvas, int pixelsPerTexel) {
    const uint32_t width = canvas.Width(), height = canvas.Height();
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{4} * width * height);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* row = canvas.Row(y);
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0}) {
                // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 becomes 128.
                // Alpha 0 would divide by zero and is written as black.
                pixels.push_back(alpha ? ((row[x] >> shift & 255) * 255 + alpha / 2) / alpha : 0);
            }
            pixels.push_back(alpha);
        }
    }

    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header = {
        .width = width, .height = height, .bit_depth = 8, .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    // `note` points into this string, so it must live until the image is encoded.
    std::string density = std::to_string(pixelsPerTexel);
    spng_text note = {.type = SPNG_TEXT, .length = density.size(), .text = density.data()};
    std::strcpy(note.keyword, "PixelsPerTexel");
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Unfiltered rows are the quickest to load, and flat colours pack well without.
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_set_ihdr(png.get(), &header);
    spng_set_text(png.get(), &note, 1);
    int error = spng_encode_image(png.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error) throw std::runtime_error(spng_strerror(error));

    size_t size = 0;
    // libspng hands the finished buffer over to the caller, who has to free it.
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(png.get(), &size, &error), std::free);
    if (!bytes) throw std::runtime_error(spng_strerror(error));
    return {static_cast<const char*>(bytes.get()), size};
}
