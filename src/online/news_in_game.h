// The title's news strip and its notice of a newer version. This platform has no news service, so nothing creates
// one, and the title does without it.
#pragma once

#include <array>
#include <string>

#include "frame/app/singleton.h"

class CXNewsinGame : public CSingleton<CXNewsinGame> {
public:
    static constexpr float c_fVersion = 1.0f;  // The version that runs.

    // The sheets that the title hands over.
    enum Sheet { BadgeSheet, ButtonSheet, SheetCount };

    // Three numbers joined by dots: 1.25 is "1.2.5".
    static std::string GetVersion(float version);

    void SetRenderID(int sheet, int spriteID);
    bool IsUpdateNeed() const { return m_fServerVersion > c_fVersion; }
    // The strip would show the service's texts, and the update would lead to the store of another platform.
    void OnTranslate() {}
    void OnRender2D() const {}
    void MoveUpdates() {}

    float m_fServerVersion = 0;  // The newest version that the service names.
    std::array<int, SheetCount> m_iRenderID{};
};
