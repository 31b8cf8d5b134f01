#include "battle/data/app_store.h"

#include "battle/data/number_reader.h"

namespace {

constexpr float c_fDefaultFactors[CXAppStore::c_iDifficulties] = {0.8f, 1.0f, 1.4f};

}  // namespace

void CXAppStore::InitServerData() {
    m_bOnline = false;
    m_XBalance = {};
}

void CXAppStore::GetServerData() {
    SetStageBalance({});
}

void CXAppStore::SetStageBalance(const std::string& text) {
    if (text.empty()) {
        for (std::size_t i = 0; i < m_XBalance.size(); ++i) m_XBalance[i] = c_fDefaultFactors[i % c_iDifficulties];
        return;
    }
    m_bOnline = true;
    NumberReader reader(text);
    for (float& factor : m_XBalance) {
        if (!reader.IsAtEnd()) factor = reader.Real();
        if (factor <= 0) factor = 1;
    }
}

float CXAppStore::GetDifficultyFactor(int area, int difficulty) {
    return m_XBalance[area * c_iDifficulties + difficulty];
}
