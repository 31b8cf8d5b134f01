/*
 * Loads the fonts from one table of names and cell sizes, and offers captions and number parsing
 * on top of them. Initialize does its work once, until Release empties the fonts and allows it
 * again.
 */
#include "frame/text/draw_font.h"

#include <cstdlib>
#include <limits>

#include "frame/app/view_factory.h"
#include "frame/sprite/texture_loader.h"

namespace {

struct FontSheet {
    MyFont* font;
    const char* name;
    FontLayout layout;
};

constexpr FontSheet c_fontSheets[] = {
    {&CDrawFont::m_XFont_000, "xfont_000", {7, 8}},   {&CDrawFont::m_XFont_001, "xfont_001", {13, 18}},
    {&CDrawFont::m_XFont_002, "xfont_002", {9, 10}},  {&CDrawFont::m_XFont_003, "xfont_003", {15, 18}},
    {&CDrawFont::m_XFont_004, "xfont_004", {13, 17}},
};

}  // namespace

void CDrawFont::Initialize() {
    if (m_bInitialized) return;
    m_bInitialized = true;

    for (const FontSheet& sheet : c_fontSheets) sheet.font->Init(CXTextureLoader::LoadPNG(sheet.name), sheet.layout);
    OnLoading();
    ClearServerData();
}

void CDrawFont::Release() {
    for (const FontSheet& sheet : c_fontSheets) sheet.font->Init(nullptr, sheet.layout);
    // The indicator's sprite points at its bitmap, so it goes first.
    m_pVxLoading.reset();
    m_pLoading.reset();
    m_bInitialized = false;
}

void CDrawFont::String(std::string_view text, float x, float y, Align align, float size) {
    // Each character shifts the text left by a further 0.9 percent of the size, or half that when
    // centred: ten characters at size 40 give 3.6, or 1.8.
    const float nudge = static_cast<float>(text.size()) * (size * 0.9f / 100);
    if (align == Align::Centre) x -= nudge / 2;
    if (align == Align::Right) x -= nudge;
    m_XFont_001.DrawString(text, x, y, {.align = align, .scale = size * 1.5f, .lineSpacing = 4});
}

int CDrawFont::ToInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // A long can be wider than an int, so "99999999999" gives the largest int.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

float CDrawFont::ToFloat(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}
