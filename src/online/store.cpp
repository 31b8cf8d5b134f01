#include "online/store.h"

#include <algorithm>
#include <string_view>

#include "frame/save/save_files.h"

namespace {

constexpr std::array<std::string_view, c_iGoldPackAmount.size()> c_strProductIDs = {
    "com.brivelmont.Zelkorin2.item01", "com.brivelmont.Zelkorin2.item02", "com.brivelmont.Zelkorin2.item03",
    "com.brivelmont.Zelkorin2.item04", "com.brivelmont.Zelkorin2.item05", "com.brivelmont.Zelkorin2.item06",
};

}  // namespace

void CXPurchasesComplete::Set(int pack) {
    if (!IsGoldPack(pack)) return;

    // Before the title has loaded, the record holds only defaults, which must not replace the player's slots.
    if (!CXFileStageSystems::IsLoaded()) CXFileStageSystems::Read();
    CXFileStageSystems::CurSlot().AddGold(c_iGoldPackAmount[pack]);
    CXFileStageSystems::Write();
}

void CXGameStore::completeTransaction(const std::string& productId) {
    const auto product = std::ranges::find(c_strProductIDs, productId);
    const bool known = product != c_strProductIDs.end();
    if (known) OnCompleteInApps(static_cast<int>(product - c_strProductIDs.begin()));
    m_eResult = known ? StoreResult::Done : StoreResult::Failed;
    m_bBusy = false;
}

void CXGameStore::failedTransaction() {
    if (m_bBusy) m_eResult = StoreResult::Failed;
    m_bBusy = false;
}

// One index beyond the packs is taken as well; no product answers to it, so it only holds the store busy until the
// store reports a failure.
void CXGameInApps::RequestProduct(int index) {
    if (index < 0 || index > std::ssize(c_strProductIDs)) return;
    m_iProduct = index;
    m_store.m_bBusy = true;
}
