// The figures behind the shop's four status bars: the skills' own table, and the statistic file for everyone else.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "battle/data/data_txt.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/save/save_files.h"
#include "host/host.h"
#include "playtest/driver.h"
#include "screens/shop/item_status.h"

namespace {

class ShopStatusTest : public testing::Test {
protected:
    ShopStatusTest() { m_driver.OpenView(ViewID::Shop); }

    static void Own(int number, int value) { CXFileStageSystems::CurSlot().SetOwned(number, value); }

    Driver m_driver;
};

TEST_F(ShopStatusTest, TellingEntriesShowAsTheyStand) {
    const struct {
        int number, owned;
        ItemStatus status;
    } cases[] = {
        {Catalogue::MartialHero, 1, {3, 30, 100, 3.2f}},
        {Catalogue::Helicopter, 1, {2, 0, 200, 2}},
        {Catalogue::Fighter, 1, {1, 3, 50, 2.6f}},
        {18, 0, {8.5f, 20, 425, 2.4f}},
        {27, 0, {8, 30, 500, 2.5f}},
    };
    for (const auto& item : cases) {
        Own(item.number, item.owned);
        const ItemStatus status = GetItemStatus(item.number);
        EXPECT_FLOAT_EQ(status.attack, item.status.attack) << item.number;
        EXPECT_FLOAT_EQ(status.hitPoints, item.status.hitPoints) << item.number;
        EXPECT_FLOAT_EQ(status.range, item.status.range) << item.number;
        EXPECT_FLOAT_EQ(status.speed, item.status.speed) << item.number;
    }
}

// The file has a line for each kind in catalogue order: the units and mechanics, then each hero as first met, after
// the first upgrade and with the machine.
TEST_F(ShopStatusTest, OtherEntriesFollowTheStatisticFileLineByLine) {
    const auto text = host::ReadFile(GetBuiltAssetDir() + "/data_online_hp.txt");
    ASSERT_TRUE(text.has_value());
    const CXDataTxt::Table table = CXDataTxt::Parse({reinterpret_cast<const char*>(text->data()), text->size()});

    const auto expectLine = [&table](int number, int line) {
        const XGameDataTxt& row = table[static_cast<std::size_t>(line)];
        ASSERT_GT(row.attackCount, 0) << "line " << line;
        float attack = 1, range = 0;
        for (const XGameDataAttack& hit : std::span(row.attacks).first(static_cast<std::size_t>(row.attackCount))) {
            attack = std::max(attack, hit.damage);
            range = std::max(range, hit.maxRange);
        }
        const ItemStatus status = GetItemStatus(number);
        EXPECT_FLOAT_EQ(status.attack, attack) << number;
        EXPECT_FLOAT_EQ(status.hitPoints, row.hp) << number;
        EXPECT_FLOAT_EQ(status.range, range) << number;
        EXPECT_FLOAT_EQ(status.speed, row.speed) << number;
    };
    for (int number = Catalogue::FirstUnit; number <= Catalogue::LastMechanic; ++number) expectLine(number, number - 1);
    for (int hero = Catalogue::FirstHero; hero <= Catalogue::LastHero; ++hero) {
        const int firstLine = Catalogue::LastMechanic + 3 * (hero - Catalogue::FirstHero);
        for (int owned = 0; owned <= Catalogue::Tiers; ++owned) {
            Own(hero, owned);
            SCOPED_TRACE(owned);
            // The machine adds itself to the upgraded hero and leaves the figures as they were.
            expectLine(hero, firstLine + (owned >= 2 ? 1 : 0));
        }
    }
}

}  // namespace
