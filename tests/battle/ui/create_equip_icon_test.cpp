// The icon factory: which list a number's icon joins, with which cell of its sheet, and which numbers make none.
#include "battle/ui/loadout/create_equip_icon.h"

#include <gtest/gtest.h>

#include "battle/ui/loadout/loadout_panel.h"

namespace {

// CXCreateEquipIcon::Set files into the lists of CXRenderUIEquip, so that object is created before
// each test and destroyed after it. Counts therefore do not carry over from one test to the next.
struct IconFactoryTest : testing::Test {
    IconFactoryTest() { CXRenderUIEquip::Create(); }
    ~IconFactoryTest() override { CXRenderUIEquip::Destroy(); }

    static std::size_t CountFiled() {
        std::size_t count = 0;
        // The loop runs up to and including None, so an icon filed under that value would be
        // counted too.
        for (int list = 0; list <= static_cast<int>(EquipList::None); ++list) {
            count += CXRenderUIEquip::Get().GetList(static_cast<EquipList>(list)).size();
        }
        return count;
    }
};

TEST_F(IconFactoryTest, FilesEachNumberWithItsCellAndMakesNoneForTheRest) {
    const struct {
        int number;
        EquipList list;
        int row, column;
    } made[] = {
        {2, EquipList::OwnedUnits, 0, 1},   {20, EquipList::OwnedUnits, 6, 1},   {25, EquipList::OwnedMechanics, 1, 0},
        {36, EquipList::OwnedHeroes, 2, 0}, {45, EquipList::OwnedHeroes, 11, 0}, {51, EquipList::OwnedHeroes, 17, 0},
        {55, EquipList::OwnedSkills, 3, 0}, {63, EquipList::OwnedUnits, 10, 2},  {71, EquipList::OwnedMechanics, 12, 2},
    };
    for (const auto& [number, list, row, column] : made) {
        SCOPED_TRACE(number);
        const CXEquipIcon* icon = CXCreateEquipIcon::Set(number);
        ASSERT_NE(icon, nullptr);
        // Set returns a plain pointer to an icon the list owns. A new icon is expected at the end
        // of its list, which is why back() must be the same object.
        EXPECT_EQ(CXRenderUIEquip::Get().GetList(list).back().get(), icon);
        EXPECT_EQ(icon->m_iNumber, number);
        EXPECT_EQ(icon->m_iRow, row);
        EXPECT_EQ(icon->m_iColumn, column);
        EXPECT_EQ(icon->m_vScale, (PVRTVec3{0.8f, 0.8f, 1}));
    }

    // A null answer alone would not show an icon that was filed and then not returned, so the
    // total is compared as well.
    const std::size_t filed = CountFiled();
    for (int number : {0, 58, 60, 74, 80, 93}) EXPECT_EQ(CXCreateEquipIcon::Set(number), nullptr) << number;
    EXPECT_EQ(CountFiled(), filed) << "a number without an icon files nothing";
}

}  // namespace
