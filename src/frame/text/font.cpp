/*
 * Draws text from a sheet of equal cells. DrawString aligns the text, then walks it with a cursor,
 * obeying line breaks and colour codes and passing every other character through GetGlyph to
 * PutFont. PutFont cuts the cell out of the sheet and draws it, with GetCellSize giving both
 * methods the same scaled size. Without a sheet nothing is drawn.
 */
#include "frame/text/font.h"

#include <optional>
#include <string>

#include "frame/render/quad.h"
#include "frame/render/render_2d.h"

namespace {

constexpr int c_iLetterCount = 26;
// A sign's position here is its position on the sheet after the letters, so the order must match
// the picture.
constexpr std::string_view c_strDigitsAndSigns = "0123456789.,!\"?-:/+$%&";
constexpr std::string_view c_strDescenders = "pgqy";
constexpr float c_fDescenderDrop = 4;
constexpr std::size_t c_iTintLength = 9;

// The colour that follows a "^": three groups of digit, point, digit.
std::optional<PVRTVec3> ReadTint(std::string_view code) {
    if (code.size() < c_iTintLength) return std::nullopt;
    const auto digit = [&](std::size_t at) { return static_cast<float>(code[at] - '0'); };
    const auto group = [&](std::size_t at) { return digit(at) + digit(at + 2) / 10; };
    return PVRTVec3{group(0), group(3), group(6)};
}

}  // namespace

void MyFont::Init(std::unique_ptr<_MyBitmap> sheet, const FontLayout& layout) {
    m_pSheet = std::move(sheet);
    m_layout = layout;
}

void MyFont::DrawString(std::string_view text, float x, float y, const TextStyle& style) const {
    if (!host::IsDrawing()) return;

    const PVRTVec2 percent = style.stretch * style.scale;
    const PVRTVec2 cell = GetCellSize(style);
    // Spacing scales with the cell: at 80 percent a spacing of -2 and a cell 13 wide give -1.6 +
    // 10.4 = 8.8. At scale 0 the spacing drops out and the cell keeps its size.
    const float advance = style.spacing * percent.x / 100 + cell.x;
    const float lineStep = style.lineSpacing * percent.y / 100 + cell.y;

    // The whole text counts, markup and later lines too: layouts are set by eye with that in mind.
    const float width = static_cast<float>(text.size()) * advance;
    if (style.align == Align::Centre) x -= width / 2;
    if (style.align == Align::Right) x -= width;

    TextStyle current = style;
    PVRTVec2 cursor{x, y};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '|' || character == '\n') {
            // Each line starts at the x worked out for the whole text, so lines are not aligned
            // one by one.
            cursor = {x, cursor.y + lineStep};
        } else if (const auto tint = character == '^' ? ReadTint(text.substr(i + 1)) : std::nullopt) {
            // The colour lasts until the next code or the end of the text, across line breaks too.
            current.tint = Blend::Tinted;
            current.colour = *tint;
            // This skips the nine characters of the code; the loop's own step passes the "^".
            i += c_iTintLength;
        } else {
            const bool lowered = m_layout.lowersDescenders && c_strDescenders.find(character) != std::string::npos;
            // A character without a glyph, such as a space, draws nothing but still moves the
            // cursor.
            PutFont(GetGlyph(character), cursor.x, cursor.y + (lowered ? c_fDescenderDrop : 0), current);
            cursor.x += advance;
        }
    }
}

void MyFont::PutNumber(int number, float x, float y) const {
    const std::string digits = std::to_string(number);
    // Right alignment ends the text at the given x, so one cell is added to start the last digit
    // there. With cells 7 wide, 123 starts at x + 7 - 21 = x - 14 and its 3 lands on x.
    DrawString(digits, x + m_layout.cellWidth, y, {.align = Align::Right});
}

void MyFont::PutFont(int glyph, float x, float y, const TextStyle& style) const {
    if (!m_pSheet || glyph < 0 || glyph >= m_layout.glyphCount) return;

    const PVRTVec2 size = GetCellSize(style);
    // With 26 glyphs in a row, glyph 30 is in column 4 of row 1; cells of 13 by 18 put it at 52,
    // 18 plus gridTop.
    const float left = static_cast<float>(glyph % m_layout.glyphsPerRow) * m_layout.cellWidth;
    const float top = m_layout.gridTop + static_cast<float>(glyph / m_layout.glyphsPerRow) * m_layout.cellHeight;
    // The cell is grown by the texel that DrawTexture takes off again.
    XQuad quad = MakeQuad({x, y, x + size.x, y + size.y},
                          {left - 1, top - 1, left + m_layout.cellWidth + 1, top + m_layout.cellHeight + 1});
    if (style.project) CXGeometry::Project(quad, style.depth);

    CXRender2D::DrawTexture(quad, {.type = style.tint == Blend::Additive ? Blend::Normal : style.tint,
                                   .alpha = style.alpha,
                                   .bitmap = m_pSheet.get(),
                                   .colour = style.colour});
}

int MyFont::GetGlyph(char character) const {
    // With both cases the small letters take 0 to 25, the capitals 26 to 51, and "0" is 52.
    // Otherwise both cases share 0 to 25 and "0" is 26.
    const int firstCapital = m_layout.hasBothCases ? c_iLetterCount : 0;
    if (character >= 'a' && character <= 'z') return character - 'a';
    if (character >= 'A' && character <= 'Z') return firstCapital + character - 'A';

    const std::size_t sign = c_strDigitsAndSigns.find(character);
    return sign == std::string::npos ? -1 : firstCapital + c_iLetterCount + static_cast<int>(sign);
}

PVRTVec2 MyFont::GetCellSize(const TextStyle& style) const {
    // Each axis is tested by itself, so a stretch of 0 on one axis leaves only that side unscaled.
    const PVRTVec2 percent = style.stretch * style.scale;
    return {percent.x == 0 ? m_layout.cellWidth : m_layout.cellWidth * percent.x / 100,
            percent.y == 0 ? m_layout.cellHeight : m_layout.cellHeight * percent.y / 100};
}
