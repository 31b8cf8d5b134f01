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
    // An area is read whole: a text that ends within it gives its last factors as 0, which then stand as 1.
    NumberReader reader(text);
    for (std::size_t first = 0; first < m_XBalance.size() && !reader.IsAtEnd(); first += c_iDifficulties) {
        for (std::size_t i = first; i < first + c_iDifficulties; ++i) m_XBalance[i] = reader.Real();
    }
    for (float& factor : m_XBalance) {
        if (factor <= 0) factor = 1;
    }
}

float CXAppStore::GetDifficultyFactor(int area, int difficulty) {
    return m_XBalance[area * c_iDifficulties + difficulty];
}
