// A choice among an area's ten mini stages, for the tables that have one row an area.
#pragma once

#include <initializer_list>

class MiniStageSet {
public:
    constexpr MiniStageSet() = default;
    constexpr MiniStageSet(std::initializer_list<int> minis) {
        for (const int mini : minis) m_iBits |= 1u << mini;
    }

    constexpr bool Has(int mini) const { return (m_iBits >> mini & 1u) != 0; }

private:
    unsigned m_iBits = 0;
};
