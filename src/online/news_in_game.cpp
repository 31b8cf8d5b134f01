/*
 * Formats version numbers and keeps the title's sprite identifiers by sheet, ignoring a sheet out
 * of range.
 */
#include "online/news_in_game.h"

#include <fmt/format.h>

std::string CXNewsinGame::GetVersion(float version) {
    // 1.25 becomes 125, which splits into 1, 2 and 5.
    const int hundredths = static_cast<int>(version * 100);
    return fmt::format("{}.{}.{}", hundredths / 100, hundredths % 100 / 10, hundredths % 10);
}

void CXNewsinGame::SetRenderID(int sheet, int spriteID) {
    if (sheet >= 0 && sheet < SheetCount) m_iRenderID[static_cast<std::size_t>(sheet)] = spriteID;
}
