// The five fonts and the loading indicator, which are loaded once and kept for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/text/font.h"

struct COLORF {
    float r = 0, g = 0, b = 0;
};

class CDrawFont {
public:
    static void Initialize();
    static void Release();

    // A caption in font 1; a size of 66.7 gives the cells their own size.
    static void String(std::string_view text, float x, float y, Align align, float size);

    // Loads and draws the indicator, which shows one frame for each finished loading step.
    static void OnLoading();
    static void Loading();
    static void AddLoading() { ++m_iLoading; }
    static void ResetLoading() { m_iLoading = 0; }

    static COLORF RgbCol(float r, float g, float b) { return {r, g, b}; }
    static COLORF RgbCol(PVRTVec3 rgb) { return {rgb.x, rgb.y, rgb.z}; }
    static std::string ToString(int number) { return std::to_string(number); }
    static std::string ToString(std::string_view text) { return std::string(text); }
    // A text that starts with no number gives 0.
    static int ToInt(const std::string& text);
    static float ToFloat(const std::string& text);

    static inline MyFont m_XFont_000, m_XFont_001, m_XFont_002, m_XFont_003, m_XFont_004;
    static inline int m_iLoading = 0;

private:
    static inline std::unique_ptr<_MyBitmap> m_pLoading;
    static inline std::unique_ptr<_tVXSPRITE> m_pVxLoading;
    static inline bool m_bInitialized = false;
};
