// Holds the balance data that a server could supply. None does, so the defaults always stand.
#pragma once

#include <array>
#include <string>

class CXAppStore {
public:
    CXAppStore() = delete;

    static void InitServerData();
    static void GetServerData();
    // An empty text writes the defaults.
    static void SetStageBalance(const std::string& text);

    // What enemy hit points are multiplied by.
    static float GetDifficultyFactor(int area, int difficulty);

    static std::string GetServerString(const std::string&) { return {}; }
    static void Online(const std::string&) {}

    static constexpr int c_iAreas = 6;
    static constexpr int c_iDifficulties = 3;

    static inline bool m_bOnline = false;                                      // a server's text has been read
    static inline std::array<float, c_iAreas * c_iDifficulties> m_XBalance{};  // area by area
};
