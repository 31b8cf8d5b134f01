/*
 * Fills a sheet with one painting per glyph, laid out row by row in a fixed grid of cells.
 */
#include "picture/font.h"

#include <fmt/format.h>

namespace {

// The position in this string is the cell number: 74 glyphs in 78 cells, so the last four stay
// empty.
constexpr std::string_view c_strGlyphs = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!\"?-:/+$%&";
constexpr int c_iGlyphsPerRow = 26, c_iRows = 3;

}  // namespace

void PaintFont(Sheet& sheet, const Settings& font) {
    font.Allow("cell size baseline outline wide");
    const Point cell = font.Pair("cell").value_or(Point{});
    if (cell.x < 1 || cell.y < 1) Fail(font.Top(), "'cell' is missing");
    sheet.size = Point{cell.x * c_iGlyphsPerRow, cell.y * c_iRows};

    for (int i = 0; i < std::ssize(c_strGlyphs); ++i) {
        // Set large and scaled down, because small text is hinted out of shape. Every glyph is 60 wide.
        const double scale = AsNumber(font.Need("size")) / 100;
        // Dividing the stroke by the scale cancels the transform, and the fill covers its inner
        // half, leaving "outline" units visible. The numeric reference spares & and " any
        // escaping.
        const std::string markup = fmt::format(
            R"svg(<text transform="scale({} {})" font-family="JetBrains Mono" font-size="100" x="-30" )svg"
            R"svg(fill="#fff" stroke="#1b1424" stroke-width="{}" paint-order="stroke">&#{};</text>)svg",
            scale * font.Number("wide", 1), scale, 2 * font.Number("outline", 1) / scale, int{c_strGlyphs[i]});
        // Glyph 27, "B", lands in column 1 of row 1.
        const Rect place = {Round(i % c_iGlyphsPerRow * cell.x), Round(i / c_iGlyphsPerRow * cell.y), Round(cell.x),
                            Round(cell.y)};
        sheet.paintings.push_back({markup, {place.Centre().x, place.y + AsNumber(font.Need("baseline"))}, place});
    }
}
