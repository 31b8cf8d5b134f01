// Pixels: drawing SVG markup with librsvg, finding its ink, and PNG files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/geometry.h"

class Canvas {
public:
    Canvas(int width, int height);

    // Draws the markup with its origin at the pixel `origin` and `scale` pixels to its unit.
    void DrawSvg(const std::string& markup, Point origin, Point scale);
    void Paste(const Canvas& other, int x, int y);
    // Multiplies every pixel by a colour 0xRRGGBB.
    void Tint(uint32_t colour);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    uint32_t* Row(int y) const;  // Premultiplied ARGB.
    cairo_surface_t* Surface() const { return m_pSurface.get(); }
    cairo_t* Context() const { return m_pContext.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_pSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_pContext;
};

struct Ink {
    Rect bounds;              // With a clear margin; empty if nothing is drawn.
    std::vector<Point> edge;  // The solid ends of every row.
};

Ink MeasureInk(const std::string& markup);

std::string EncodePng(const Canvas& canvas, int pixelsPerTexel);
