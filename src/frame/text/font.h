// One glyph sheet with fixed cells. In a text, "|" or a newline starts a line and "^1.00.50.0" sets the colour.
#pragma once

#include <memory>
#include <string_view>

#include "frame/render/render_desc.h"
#include "frame/sprite/sprite.h"

enum class Align { Left, Centre, Right };

// How one text is drawn: `font.DrawString(text, x, y, {.align = Align::Centre, .scale = 80, .spacing = -2})`.
struct TextStyle {
    Align align = Align::Left;
    float scale = 100;          // Percent; 0 leaves the cells their size.
    PVRTVec2 stretch = {1, 1};  // Multiplies the scale on each axis.
    float spacing = 0;
    float lineSpacing = 5;
    int tint = Blend::Normal;  // The blend type, except that Additive draws as Normal.
    int alpha = 255;
    PVRTVec3 colour = {1, 1, 1};  // For Blend::Tinted.
    bool project = false;
    float depth = 0;
};

struct FontLayout {
    float cellWidth = 0, cellHeight = 0;
    int glyphCount = 78;
    int glyphsPerRow = 26;
    float gridTop = 0;
    bool hasBothCases = true;
    bool lowersDescenders = false;
};

class MyFont {
public:
    void Init(std::unique_ptr<_MyBitmap> sheet, const FontLayout& layout);

    void DrawString(std::string_view text, float x, float y, const TextStyle& style = {}) const;
    // Digits only, with the last one at x.
    void PutNumber(int number, float x, float y) const;
    void PutFont(int glyph, float x, float y, const TextStyle& style = {}) const;

    // The glyph of a character, or -1 when it has none.
    int GetGlyph(char character) const;

private:
    PVRTVec2 GetCellSize(const TextStyle& style) const;

    std::unique_ptr<_MyBitmap> m_pSheet;
    FontLayout m_layout;
};
