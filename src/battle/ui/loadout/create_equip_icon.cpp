/*
 * Builds icons from catalogue numbers or create IDs and appends them to the panel's lists. The Set
 * that takes a list does the common work: it makes the icon, files it and gives it that list's
 * sheet. The other makers then add the numbers, and SetFace picks the picture. Queue items bypass
 * the lists and belong to the caller.
 */
#include "battle/ui/loadout/create_equip_icon.h"

#include "battle/names/sprite_ids.h"
#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/shop_sheet.h"

namespace {

constexpr PVRTVec3 c_vIconScale = {0.8f, 0.8f, 1};

// The twelve numbers between the heroes and the skills name no item, yet the factory makes them hero icons further
// down that sheet.
ShopTab GetFactoryTab(int number) {
    if (number > Catalogue::LastHero && number < Catalogue::FirstSkill) return ShopTab::Heroes;
    return Catalogue::TabOf(number);
}

int GetSheet(CXRenderUIEquip::Sheet sheet) {
    return CXRenderUIEquip::Get().GetRenderID(sheet);
}

int GetListSheet(EquipList list) {
    switch (list) {
    case EquipList::OwnedHeroes:
    case EquipList::Heroes: return GetSheet(CXRenderUIEquip::HeroSheet);
    case EquipList::OwnedMechanics:
    case EquipList::Mechanics: return GetSheet(CXRenderUIEquip::MechanicSheet);
    case EquipList::OwnedSkills:
    case EquipList::Skills: return GetSheet(CXRenderUIEquip::SkillSheet);
    case EquipList::Buildings:
    case EquipList::EnemyBuildings: return Sprite::GameUI;
    default: return GetSheet(CXRenderUIEquip::UnitSheet);
    }
}

CXEquipIcon& MakeLabel(int number) {
    const bool ofUnits = number <= Catalogue::LastUnitLabel;
    CXEquipIcon& icon = CXCreateEquipIcon::Set(ofUnits ? EquipList::OwnedUnits : EquipList::OwnedMechanics);
    icon.m_iNumber = number;
    // Replaces the item sheet that Set has just given the icon, since labels are drawn from the
    // panel's sheet.
    icon.Create2D(GetSheet(CXRenderUIEquip::PanelSheet));
    // The heading is frame 0 and the row labels follow: 71 is frame 2 of the mechanics' labels.
    icon.SetMotion(ofUnits ? LoadoutMotion::UnitLabel : LoadoutMotion::MechanicLabel,
                   number - (ofUnits ? Catalogue::UnitHeading : Catalogue::MechanicHeading));
    return icon;
}

}  // namespace

CXEquipIcon* CXCreateEquipIcon::Set(int number) {
    if (Catalogue::IsLabel(number)) return &MakeLabel(number);
    const ShopTab tab = GetFactoryTab(number);
    if (tab == ShopTab::Items) return nullptr;

    CXEquipIcon& icon = Set(LoadoutLayout::Of(tab).owned);
    // Heroes and skills get their first tier here. The numbers from 40 to 51 get create ID 0.
    icon.m_iCreateID = Catalogue::ToCreateID(number);
    SetFace(icon, number);
    return &icon;
}

CXEquipIcon& CXCreateEquipIcon::Set(EquipList list) {
    // The list owns the icon. It holds pointers, so the returned reference survives the list's
    // growth and ends when the icon is removed.
    CXEquipIcon& icon = *CXRenderUIEquip::Get().GetList(list).emplace_back(std::make_unique<CXEquipIcon>());
    icon.m_eList = list;
    icon.m_vScale = c_vIconScale;
    icon.m_bBackground = list != EquipList::OwnedHeroes && list != EquipList::Heroes;
    icon.Create2D(GetListSheet(list));
    return icon;
}

CXEquipIcon* CXCreateEquipIcon::SetEquipped(int createID) {
    const int number = Catalogue::FromCreateID(createID);
    // Past this point the number is a unit, mechanic, hero or skill, so its tab has an equipped
    // list.
    if (number == 0) return nullptr;

    CXEquipIcon& icon = Set(LoadoutLayout::Of(Catalogue::TabOf(number)).equipped);
    icon.m_iCreateID = createID;
    icon.m_bEnable = true;
    SetFace(icon, number);
    return &icon;
}

void CXCreateEquipIcon::SetFace(CXEquipIcon& icon, int number) {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(GetFactoryTab(number));
    const int index = number - grid.firstNumber;
    icon.m_iNumber = number;
    // The sheet comes from the item's kind and not from the icon's own list, so a queue item can
    // be given a face too.
    icon.Create2D(GetListSheet(grid.owned));
    // Rows are motions and columns are frames: in a grid of three columns, index 7 is row 2,
    // column 1.
    icon.SetMotion(index / grid.columns, index % grid.columns);
}

std::unique_ptr<CXEquipIcon> CXCreateEquipIcon::MakeQueueItem(int createID, int side,
                                                              const XAbilityIconEquipList* cost) {
    auto item = std::make_unique<CXEquipIcon>();
    item->m_iCreateID = createID;
    item->m_iSide = side;
    item->m_vScale = c_vIconScale;
    // The number, list and picture are not set here; SetFace can supply the number and picture.
    item->SetAbilityIconEquipList(cost);
    return item;
}
