// A sheet as the baker holds it between reading its sources and writing its files.
#pragma once

#include <optional>

#include "picture/canvas.h"
#include "picture/drawing.h"

constexpr int c_iPixelsPerTexel = 2;

// One rectangle of the atlas.
struct Picture {
    Element source;
    std::string markup;  // In texels.
    Ink ink;
    double detail = 1;  // Texels for each design unit.
    std::optional<Point> pin;
    Rect place;  // Set by the packer.
};

struct Part {
    size_t picture = 0;
    Placement placement;
    bool additive = false;
};

struct Frame {
    std::vector<Part> parts;
    Rect attack;
};

struct Motion {
    int ticks = 1;
    std::vector<Frame> frames;
};

// Art drawn texel for texel at a fixed place, for code that cuts its own rectangles.
struct Painting {
    std::string markup;
    Point origin;
    Rect place;
};

struct Sheet {
    fs::path file;
    std::unique_ptr<Drawings> drawings;  // What the pictures were cut from.
    std::optional<Point> size;
    std::optional<uint32_t> tint;
    std::vector<Picture> pictures;
    std::vector<Painting> paintings;
    std::vector<Motion> motions;
};
