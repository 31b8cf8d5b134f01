// Points, rectangles and the moves that a sprite part can make. Angles are degrees, clockwise; y points down.
#pragma once

#include <cmath>
#include <numbers>

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// With y pointing down, a positive angle turns clockwise: {1, 0} by 90 degrees becomes {0, 1}.
inline Point Rotate(Point point, double degrees) {
    const double sine = std::sin(Radians(degrees)), cosine = std::cos(Radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int Round(double value) {
    return static_cast<int>(std::lround(value));
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    Point Centre() const { return {x + w / 2.0, y + h / 2.0}; }
    // Right and bottom edges are exclusive, so rectangles that merely touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
};

// Flips, scales, turns and then moves.
struct Placement {
    Point at;
    double angle = 0;
    double scale = 1;
    bool flip = false;

    Point Apply(Point point) const { return at + Rotate({flip ? -point.x : point.x, point.y}, angle) * scale; }
    // Applying the product equals applying inner first and then this one. A flip mirrors the sense
    // of the inner turn, hence the changed sign: an outer flip at 10 degrees around an inner 30
    // gives -20. Two flips cancel out.
    Placement operator*(const Placement& inner) const {
        return {Apply(inner.at), angle + (flip ? -inner.angle : inner.angle), scale * inner.scale, flip != inner.flip};
    }
};
