#include "screens/shop/item_status.h"

#include <algorithm>
#include <span>

#include "battle/data/data_txt.h"
#include "battle/names/create_ids.h"
#include "battle/ui/loadout/prices.h"
#include "frame/save/save_files.h"

namespace {

// Skills have no row in the statistic tables. A line for each skill, with its three levels.
// clang-format off
constexpr ItemStatus c_fShopStatus[][Catalogue::Tiers] = {
    {{2, 0, 200, 2},    {4, 0, 200, 2},    {6, 0, 200, 2}},     // helicopter
    {{1, 15, 50, 4},    {2, 30, 50, 4},    {3, 50, 50, 4}},     // electric fence
    {{0, 0, 250, 3},    {0, 0, 250, 4},    {0, 0, 250, 5}},     // haste
    {{0, 20, 250, 2},   {0, 35, 250, 2},   {0, 50, 250, 2}},    // cloaking
    {{4, 0, 70, 1.6f},  {6, 0, 140, 1.6f}, {8, 0, 140, 1.6f}},  // mine bomb
    {{8, 0, 500, 1},    {9, 0, 500, 1},    {10, 0, 500, 1}},    // nuclear weapon
};
// clang-format on

// Read from the battle's own table, so that the bars stay true when the balance changes.
ItemStatus GetFighterStatus(int createID) {
    const XGameDataTxt& row = CXDataTxt::Get().m_players[createID - Unit::First];
    // Even the weakest attack gets a bar that can be seen.
    ItemStatus status{.attack = 1, .hitPoints = row.hp, .speed = row.speed};
    for (const XGameDataAttack& attack : std::span(row.attacks).first(row.attackCount)) {
        status.attack = std::max(status.attack, attack.damage);
        status.range = std::max(status.range, attack.maxRange);
    }
    return status;
}

}  // namespace

ItemStatus GetItemStatus(int number) {
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    const int tier = std::clamp(slot.GetOwned(number) - 1, 0, Catalogue::Tiers - 1);
    if (Catalogue::IsSkill(number)) return c_fShopStatus[number - Catalogue::FirstSkill][tier];
    if (!Catalogue::IsHero(number)) return GetFighterStatus(Catalogue::ToCreateID(number));

    // The last tier adds the hero's machine and leaves the hero as strong as before.
    ItemStatus status = GetFighterStatus(Catalogue::ToCreateID(number, std::min(tier, 1)));
    const int level = slot.GetHeroLevel(number);
    CXDataTxt::GetDataUpgradeHeroes(HeroBonus::Damage, level, &status.attack);
    CXDataTxt::GetDataUpgradeHeroes(HeroBonus::HitPoints, level, &status.hitPoints);
    CXDataTxt::GetDataUpgradeHeroes(HeroBonus::Speed, level, &status.speed);
    return status;
}

std::string GetPriceText(int number) {
    const int price = GetItemPrice(number);
    if (price == 0) return {};
    std::string digits = std::to_string(price);
    for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 3) digits.insert(comma, 1, ',');
    return "G: " + digits;
}
