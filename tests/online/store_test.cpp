// The direct store interface, idle on this platform: what its requests and transactions would do.
#include <gtest/gtest.h>

#include "frame/save/save_files.h"
#include "online/store.h"
#include "playtest/driver.h"

namespace {

// Drives the store interface by hand, as a platform store would, and checks its request state and
// the gold it credits. A request marks the store busy and keeps the product's index, and a
// completed or failed transaction then clears the mark and sets the result.
TEST(StoreTest, RequestsTakeTheSevenIndicesAndNothingBeyond) {
    Driver driver;
    CXGameInApps& store = CXGameInApps::Get();
    EXPECT_FALSE(store.IsCanUse());
    // The valid indices are 0 to 6, so 7 and -1 are the nearest ones outside. Both must leave the
    // store idle and its product unchanged.
    store.RequestProduct(7);
    store.RequestProduct(-1);
    EXPECT_FALSE(store.IsUsingStoreKit());
    EXPECT_EQ(store.m_iProduct, 0);
    store.RequestProduct(6);
    EXPECT_TRUE(store.IsUsingStoreKit());
    EXPECT_EQ(store.m_iProduct, 6);
}

TEST(StoreTest, TransactionsCreditOnlyKnownProducts) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    CXGameStore& store = CXGameInApps::Get().m_store;

    CXGameInApps::Get().RequestProduct(2);
    // Product names count from 1 and packs from 0, so item03 pays out pack 2.
    store.completeTransaction("com.brivelmont.Zelkorin2.item03");
    EXPECT_EQ(store.m_eResult, StoreResult::Done);
    EXPECT_FALSE(store.m_bBusy);
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, c_iGoldPackAmount[2]);

    // item07 would belong to index 6, which a request accepts but which pays no gold.
    for (const char* stranger : {"com.brivelmont.Zelkorin2.item07", "com.brivelmont.Zelkorin2.item0", ""}) {
        CXGameInApps::Get().RequestProduct(0);
        store.completeTransaction(stranger);
        EXPECT_EQ(store.m_eResult, StoreResult::Failed) << stranger;
        EXPECT_FALSE(store.m_bBusy);
    }
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, c_iGoldPackAmount[2]);

    // Clears the Failed left by the loop, which would otherwise hide whether the next call changed
    // anything.
    store.m_eResult = StoreResult::None;
    store.failedTransaction();
    EXPECT_EQ(store.m_eResult, StoreResult::None) << "a failure counts only for a pending request";
    CXGameInApps::Get().RequestProduct(1);
    store.failedTransaction();
    EXPECT_EQ(store.m_eResult, StoreResult::Failed);
    EXPECT_FALSE(store.m_bBusy);
}

}  // namespace
