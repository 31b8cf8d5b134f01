// Gold packs reported by the store, from any thread and at any moment, are credited once each on the frame thread.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/app/view_entry.h"
#include "frame/save/save_files.h"
#include "online/store.h"
#include "playtest/driver.h"

namespace {

// Checks that gold packs reported through the Java entry point reach both the save slot in memory
// and the save file. A report may come from any thread, but the gold is added when the driver next
// steps a frame, so each test reports, steps and then compares. StoredGold reads the current
// slot's gold straight from the file, or gives -1 if the file is missing or too short.
std::int64_t StoredGold(const Driver& driver) {
    const auto bytes = host::ReadFile(driver.GetSaveDir() + "/xfile_stages.xpp").value_or(std::vector<std::uint8_t>{});
    if (bytes.size() < sizeof(CXFileStage)) return -1;
    CXFileStage file;
    std::memcpy(&file, bytes.data(), sizeof file);
    return file.slots[static_cast<std::size_t>(file.currentSlot)].gold;
}

TEST(PurchasesTest, CallbacksFromManyThreadsAddUpExactly) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));

    // Every thread reports every pack in turn, and also two numbers that are no pack.
    constexpr int c_iThreads = 8, c_iReports = 120;
    std::int64_t wanted = 0;
    for (int i = 0; i < c_iReports; ++i) {
        // Runs from -1 to 6, so both ends fall outside the packs and must add nothing. The threads
        // below use the same formula.
        const int pack = i % 8 - 1;
        if (IsGoldPack(pack)) wanted += c_iGoldPackAmount[static_cast<std::size_t>(pack)];
    }
    wanted *= c_iThreads;

    std::vector<std::jthread> stores;
    for (int t = 0; t < c_iThreads; ++t) {
        stores.emplace_back([] {
            for (int i = 0; i < c_iReports; ++i)
                Java_com_brivelmont_zelkorin2_brivel_Purchases(nullptr, nullptr, i % 8 - 1);
        });
    }
    // The frames go on meanwhile, crediting what has come in so far.
    for (int frame = 0; frame < 20; ++frame) driver.Step();
    // Clearing the vector joins the threads, so every report is in before the next step credits
    // the rest. Without it late reports would be missing from the sum.
    stores.clear();
    driver.Step();

    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, wanted);
    EXPECT_EQ(StoredGold(driver), wanted);
    driver.Step(10);
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, wanted) << "nothing is credited twice";
}

TEST(PurchasesTest, PackReportedWhileAScreenLoadsIsCredited) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    CXRenderEngine::NewView(ViewID::Shop);
    ASSERT_EQ(CXRenderEngine::GetView()->m_eState, ViewState::Loading);
    // The null arguments stand where Java would pass its environment and class.
    Java_com_brivelmont_zelkorin2_brivel_Purchases(nullptr, nullptr, 0);
    driver.Step();
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, c_iGoldPackAmount[0]);
    ASSERT_TRUE(driver.UntilView(ViewID::Shop));
    // Loading replaces the slot in memory with the file's, so the gold survives only if it was
    // saved along with the credit.
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, c_iGoldPackAmount[0]) << "the shop's loading reads the file back";
}

TEST(PurchasesTest, PackCreditedNearTheTopStopsThere) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    // Only 100 below the top of a 32-bit integer, so a plain addition of the pack would overflow.
    CXFileStageSystems::CurSlot().gold = std::numeric_limits<std::int32_t>::max() - 100;
    Java_com_brivelmont_zelkorin2_brivel_Purchases(nullptr, nullptr, 5);
    driver.Step();
    EXPECT_EQ(CXFileStageSystems::CurSlot().gold, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(StoredGold(driver), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
