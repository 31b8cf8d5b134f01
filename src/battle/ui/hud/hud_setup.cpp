// What the HUD makes of the stage and the loadout when a battle starts.
#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/hud/skills.h"
#include "battle/ui/loadout/create_equip_icon.h"
#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/saved_loadout.h"
#include "frame/app/game_state.h"
#include "frame/save/save_files.h"

namespace {

// Looked up by area, then by stage. The value is how many columns GetBuildingSite takes from a row
// of seven, so 5 leaves two and 0 leaves all seven. It must stay below 7. Empty rows are filled
// with zeros.
constexpr int c_iBuildRange[c_iAreaCount][c_iStagesPerArea] = {
    {5, 4, 4, 3, 3, 2, 3, 4, 5, 1},
    {2, 3, 1, 2, 1, 1, 1, 0, 2, 0},
    {2, 1, 0, 0, 1, 1, 0, 0, 1, 0},
    {1, 1, 0, 0, 1, 1, 1, 0, 1, 0},
    {},
    {},
};

bool IsFirstBattle() {
    return CSStageSystem::IsStage(0, 0);
}

// The two battle tutorials need their own icons in their own places.
Loadout GetBattleLoadout(ShopTab tab) {
    // In the first battle the units tab gets one fighter and the other tabs get nothing, whatever
    // has been saved.
    if (IsFirstBattle()) return tab == ShopTab::Units ? Loadout{Unit::Fighter} : Loadout{};
    if (CSStageSystem::IsStage(1, 2) && tab == ShopTab::Heroes) return {Hero::Sword};
    return LoadLoadout(tab);
}

CXEquipIcon& Place(CXEquipIcon& icon, PVRTVec2 centre) {
    icon.m_vPos = {centre.x, centre.y, 0};
    icon.m_bBackground = false;
    return icon;
}

// An empty slot still gets an icon, marked blank. This keeps the list's index equal to the bar's
// slot, which OnPressBar relies on.
CXEquipIcon& AddEquipped(EquipList list, int createID, PVRTVec2 centre) {
    if (CXEquipIcon* icon = CXCreateEquipIcon::SetEquipped(createID)) return Place(*icon, centre);
    CXEquipIcon& blank = CXCreateEquipIcon::Set(list);
    blank.m_bBlank = true;
    return Place(blank, centre);
}

}  // namespace

// In other modes, and in later time attack stages, the range keeps the value it had.
void CXRenderUIinGame::SetEnableBuildRange() {
    const bool firstTimeAttack = CXGameMode::Is(GameMode::TimeAttack) && CSStageSystem::IsStage(0, 4);
    if (!CXGameMode::Is(GameMode::Story) && !firstTimeAttack) return;
    m_iBuildRange = c_iBuildRange[CSStageSystem::m_iCurStage][CSStageSystem::m_iCurStageMini];
}

// The order counts: the save data is read before the loadouts are asked for, and the units come
// before the buildings, because SetBuildingIcons searches the finished list of mechanics.
void CXRenderUIinGame::Initialize() {
    m_bInitialized = true;
    CXFileStageSystems::Read();
    InitEquipUnits();
    InitEquipEnemyUnits();
    InitEquipBuildings();
    InitEquipSkills();
}

void CXRenderUIinGame::InitEquipUnits() {
    for (ShopTab tab : {ShopTab::Units, ShopTab::Mechanics, ShopTab::Heroes}) {
        const Loadout loadout = GetBattleLoadout(tab);
        for (int slot = 0; slot < HudLayout::BarSlots; ++slot) {
            CXEquipIcon& icon = AddEquipped(LoadoutLayout::Of(tab).equipped, loadout[slot], HudLayout::BarIcon(slot));
            if (tab == ShopTab::Heroes) icon.SetAbilityIconEquipList(FindUnitCost(Side::Player, loadout[slot]));
        }
    }
    // The supply list has one real icon, in slot 0, and blanks in the other slots.
    for (int slot = 0; slot < HudLayout::BarSlots; ++slot) {
        CXEquipIcon& supply = Place(CXCreateEquipIcon::Set(EquipList::Supply), HudLayout::BarIcon(slot));
        supply.m_bBlank = slot != 0;
        if (supply.m_bBlank) continue;
        supply.m_iNumber = Catalogue::SupplyCrate;
        supply.m_iCreateID = Item::SupplyCrate;
        supply.m_bEnable = true;
    }
}

// Numbers and ids both run on from the barracks by slot, so the two enumerations must keep the
// same order. Enemy icons are enabled outright and get no place on the bar.
void CXRenderUIinGame::InitEquipBuildings() {
    for (int slot = 0; slot < HudLayout::BarSlots; ++slot) {
        CXEquipIcon& own = Place(CXCreateEquipIcon::Set(EquipList::Buildings), HudLayout::BarIcon(slot));
        own.m_iNumber = Catalogue::Barracks + slot;
        own.m_iCreateID = Building::Barracks + slot;
        own.SetMotion(HudMotion::BuildingIcon, slot);
        SetBuildingIcons(own);

        CXEquipIcon& enemy = CXCreateEquipIcon::Set(EquipList::EnemyBuildings);
        enemy.m_iNumber = Catalogue::FirstEnemyBuilding + slot;
        enemy.m_iCreateID = Building::EnemyBarracks + slot;
        enemy.m_iSide = Side::Enemy;
        enemy.m_bEnable = true;
    }
}

void CXRenderUIinGame::SetBuildingIcons(CXEquipIcon& icon) {
    switch (icon.m_iCreateID) {
    case Building::Barracks: icon.m_bEnable = true; break;
    case Building::Factory:
        // One enabled mechanic is enough. The answer opens the factory and, through
        // IsUpgradeOffered, the base upgrade as well; without it the factory shows the locked
        // plate.
        m_bUpgradeUnlocked =
            std::ranges::any_of(GetIcons(EquipList::Mechanics), [](const auto& other) { return other->m_bEnable; });
        icon.m_bEnable = m_bUpgradeUnlocked;
        icon.m_bLocked = !m_bUpgradeUnlocked;
        break;
    case Building::SupplyDepot:
        icon.m_bEnable = !IsFirstBattle();
        // The depot is switched off with a picture of its own and is not marked locked, so its
        // plate is the empty one.
        if (!icon.m_bEnable) icon.m_iRow = HudMotion::BuildingIconOff;
        break;
    // Slots past the known buildings stay on the bar as blanks.
    default: icon.m_bBlank = true;
    }
}

void CXRenderUIinGame::InitEquipSkills() {
    const Loadout loadout = LoadLoadout(ShopTab::Skills);
    for (int slot = 0; slot < HudLayout::SkillSlots; ++slot) {
        CXEquipIcon& icon = AddEquipped(EquipList::Skills, loadout[slot], HudLayout::SkillIcon(slot));
        // A blank slot has no skill to look a cool-down up for.
        if (!icon.m_bBlank) icon.m_Cost = GetSkillCoolDown(icon.m_iCreateID);
    }
}
