// The production bar, the selected building's queue and the buttons beside it.
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/loadout/create_equip_icon.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/audio/music.h"

namespace {

constexpr float c_fDemolitionRefund = 0.75f;

// Returns a reference, so callers change the stock itself.
int& PlayerFood() {
    return CXBuildManagerinGame::Get().m_food[Side::Player].current;
}

// Null also tells callers that the number is not one of the equipped heroes.
CXEquipIcon* FindHeroIcon(int number) {
    for (const auto& icon : GetIcons(EquipList::Heroes)) {
        if (!icon->m_bBlank && icon->m_iNumber == number) return icon.get();
    }
    return nullptr;
}

// Guards against an item chosen for one building reaching another: the item's tab must match the
// building, and heroes need a base whose upgrade is done.
bool Produces(const CXBuilding& building, int number) {
    switch (Catalogue::TabOf(number)) {
    case ShopTab::Units: return building.m_iCreateID == Building::Barracks;
    case ShopTab::Mechanics: return building.m_iCreateID == Building::Factory;
    case ShopTab::Heroes: return IsSuperBase(&building);
    default: return false;
    }
}

// Undoes what OnCreateEquipUnits took: the food goes back, and a hero's icon returns to full
// charge after being set to 0 by the order. The item must not be used after this call, since the
// building handles its deletion before returning.
void Refund(CXBuilding& building, CXEquipIcon& item) {
    CXBuildManagerinGame::Get().SetBuildParameter(BuildOp::Add, Resource::Food, &item);
    if (CXEquipIcon* hero = FindHeroIcon(item.m_iNumber)) hero->m_iCharge = CXEquipIcon::c_iFullCharge;
    // A building out of view is not drawn, and would keep the item for another refund.
    building.OBM_SendDelObjMsg(&item);
    building.OBM_MessageProc();
}

}  // namespace

// The selection decides which list the bar shows. Null means no icons at all, as for a building
// still under construction or a base without its upgrade.
const EquipIcons* CXRenderUIinGame::GetBarIcons() const {
    if (!m_pSelectBuilding) return &GetIcons(EquipList::Buildings);
    if (!m_pSelectBuilding->IsBuilt()) return nullptr;
    if (m_pSelectBuilding->m_iCreateID == Building::Barracks) return &GetIcons(EquipList::Units);
    if (m_pSelectBuilding->m_iCreateID == Building::Factory) return &GetIcons(EquipList::Mechanics);
    return IsSuperBase(m_pSelectBuilding) ? &GetIcons(EquipList::Heroes) : nullptr;
}

// Heroes charge only while the player's base is a super base, whether or not it is selected.
void CXRenderUIinGame::MoveHeroCoolingTime() {
    if (!IsSuperBase(CXGameManager::Get().GetBase(Side::Player))) return;
    for (const auto& hero : GetIcons(EquipList::Heroes)) {
        if (hero->IsUsable()) CoolDown(*hero);
    }
}

void CXRenderUIinGame::MoveEnableBuildOrder() {
    for (const auto& icon : GetIcons(EquipList::Buildings)) icon->SetEnableBuildOrder(Side::Player);
    for (const auto& icon : GetIcons(EquipList::EnemyBuildings)) icon->SetEnableBuildOrder(Side::Enemy);
}

// The press is handled before the release, so both may fall in one call. Any ended touch lets go
// of the icon, wherever it ends. The chosen kind of building outlives the release, and its ghosts
// are raised by the last call.
void CXRenderUIinGame::OnButtonEquipList() {
    XTouchControl touch;
    if (HudLayout::ProductionBar.IsHit(Touch::Began, &touch)) OnPressBar(touch.position);
    if (m_iPressedBarIcon >= 0 && CXSystemDevice::Get().FindTouch(Touch::Ended)) {
        m_iPressedBarIcon = -1;
        ResetButtonPress();
    }
    OnCreateEquipBuildings();
}

// Slots are positions in the list, which is why blank icons are kept there. A null list skips the
// loop.
void CXRenderUIinGame::OnPressBar(PVRTVec2 touch) {
    ResetButtonPress();
    const EquipIcons* icons = GetBarIcons();
    for (int slot = 0; icons && slot < std::ssize(*icons); ++slot) {
        const CXEquipIcon& icon = *(*icons)[slot];
        if (!icon.IsUsable() || !IsIconAt(icon, HudLayout::IconSize, touch)) continue;
        CXMusic::SetWave("cursor11");
        // A hero still cooling down gives the sound but no order.
        if (icon.m_eList == EquipList::Heroes && !icon.IsCharged()) return;
        m_iPressedBarIcon = slot;
        m_iSelectItem = icon.m_iNumber;
        return OnCreateEquip();
    }
}

void CXRenderUIinGame::ResetButtonPress() {
    m_iSelectItem = 0;
    OnButtonLaunchSkillCancel();
}

// The order matters: closing the old placement sets m_iBlendKind to 0, so the new kind must be
// stored afterwards. With a building selected the choice is an item for its queue, and no
// placement starts.
void CXRenderUIinGame::OnCreateEquip() {
    OnCloseBlendBuildings();
    OnCreateEquipUnits();
    if (!m_pSelectBuilding) m_iBlendKind = m_iSelectItem;
}

// Each refusal comes before anything is taken, so a failed order costs neither food nor charge.
// The item is built early because the food check reads it, and is simply dropped on refusal.
// Passing it to the building comes last, as the move empties the local pointer.
void CXRenderUIinGame::OnCreateEquipUnits() {
    CXBuilding* building = m_pSelectBuilding;
    if (!building || !Produces(*building, m_iSelectItem) || IsQueueFull(*building)) return;

    // Only its icon knows a hero's tier.
    CXEquipIcon* hero = FindHeroIcon(m_iSelectItem);
    const int createID = hero ? hero->m_iCreateID : Catalogue::ToCreateID(m_iSelectItem);
    auto item = CXCreateEquipIcon::MakeQueueItem(createID, Side::Player, FindUnitCost(Side::Player, createID));
    CXCreateEquipIcon::SetFace(*item, m_iSelectItem);

    // The lesson's hero comes at once and, like the lesson's buildings, free: the stage's food could not pay for it.
    const bool isLessonHero = hero && CXRenderUIScript::IsPlaying(Tutorial::BaseUpgrade);
    CXBuildManagerinGame& economy = CXBuildManagerinGame::Get();
    if (!isLessonHero && !economy.IsEnableCreateEquipList(item.get(), Resource::Food)) return;
    if (hero) {
        // Supply is checked for heroes here, against the icon and not the new queue item; the
        // lesson's hero is not excused from it.
        if (!economy.IsEnableCreateEquipList(hero, Resource::Supply)) return;
        hero->m_iCharge = 0;
        if (isLessonHero) {
            // Changed on this one item, so that it finishes quickly.
            item->m_Cost->chargeStep = 3;
            item->m_Cost->framesPerStep = 1;
        }
    }
    if (!isLessonHero) economy.SetBuildParameter(BuildOp::Subtract, Resource::Food, item.get());
    building->Enqueue(std::move(item));
}

bool CXRenderUIinGame::IsCancelOffered() const {
    return m_iBlendKind != 0 || m_pSelectBuilding || IsOnBlendBuilding();
}

// The button works while a building is selected, a kind is chosen or a ghost is still up. Deselect
// clears all three cases in one go.
void CXRenderUIinGame::OnButtonEquipCancel() {
    if (!IsCancelOffered()) return m_CancelButton.Disarm();
    if (!m_CancelButton.Update(HudLayout::CancelButton).fired) return;
    CXMusic::SetWave("cursor12");
    Deselect();
    OnButtonLaunchSkillCancel();
}

// Only an unfinished building can be pulled down here.
void CXRenderUIinGame::OnButtonDestroyBuilding() {
    if (!m_pSelectBuilding || m_pSelectBuilding->IsBuilt()) return m_DestroyButton.Disarm();
    if (!m_DestroyButton.Update(HudLayout::BuildingButton).fired) return;
    // The cast drops the fraction: a price of 50 gives 37.5 and returns 37 food. The price is read
    // while the building is still there.
    PlayerFood() += static_cast<int>(c_fDemolitionRefund * GetBuildingPrice(m_pSelectBuilding->m_iCreateID));
    m_pSelectBuilding->SendDestroy();
    OnButtonLaunchSkillCancel();
}

// Uses the same screen area as the button that pulls a building down. The crate is looked up anew
// on each call, so the button goes as soon as none is waiting.
void CXRenderUIinGame::OnButtonGetSupply() {
    CXEquipIcon* crate = m_pSelectBuilding ? FindWaitingCrate(*m_pSelectBuilding) : nullptr;
    if (!crate) return m_SupplyButton.Disarm();
    if (!m_SupplyButton.Update(HudLayout::BuildingButton).fired) return;
    m_pSelectBuilding->OnDestroySupply(crate);
    OnButtonLaunchSkillCancel();
}

// A Supply Depot is left out, since its crate is collected and not refunded.
void CXRenderUIinGame::OnButtonEquipInBuildingCancel() {
    CXBuilding* building = m_pSelectBuilding;
    if (!building || building->m_iCreateID == Building::SupplyDepot) return;
    if (building->m_eBuildState == BuildState::Creating) return;
    XTouchControl touch;
    if (!HudLayout::Queue.IsHit(Touch::Began, &touch)) return;

    for (const auto& item : building->m_vQueue) {
        // Finished items can no longer be cancelled, which keeps a delivered one from being
        // refunded.
        if (item->m_bDone || !IsIconAt(*item, HudLayout::IconSize, touch.position)) continue;
        CXMusic::SetWave("cursor12");
        Refund(*building, *item);
        // Leaving at once is needed: Refund has the building delete the item, and the loop must
        // not go on over a changed queue.
        return OnButtonLaunchSkillCancel();
    }
}

void CXRenderUIinGame::OnButtonGotoSelectedBuilding() const {
    if (!HudLayout::Portrait.IsHit(Touch::Began)) return;
    CXMusic::SetWave("cursor12");
    // Without a selection the camera goes to the player's base, which may be gone.
    const CXObj* goal = m_pSelectBuilding ? m_pSelectBuilding.Get() : CXGameManager::Get().GetBase(Side::Player);
    if (goal) MoveCameraTo(goal->m_vPos.x);
}

bool CXRenderUIinGame::IsUpgradeOffered() const {
    return m_bUpgradeUnlocked && m_pSelectBuilding && m_pSelectBuilding->m_iCreateID == Building::Base &&
           m_pSelectBuilding->m_eUpgrade == BaseUpgrade::None;
}

// The check runs on each call while the upgrade is offered, so losing the only barracks or factory
// withdraws the button. Paying moves the state on from None, which ends the offer and prevents a
// second payment. Without enough food the state stays and the offer stands.
void CXRenderUIinGame::OnButtonBaseUpgrade() {
    if (!IsUpgradeOffered()) return m_UpgradeButton.Disarm();
    OnButtonBaseUpgradeCheck();
    if (!m_bUpgradeReady) return m_UpgradeButton.Disarm();

    const ButtonEvent event = m_UpgradeButton.Update(HudLayout::UpgradeButton);
    if (event.released) OnButtonLaunchSkillCancel();
    if (!event.fired) return;
    CXMusic::SetWave("cursor11");
    if (PayFood(c_iBaseUpgradePrice)) m_pSelectBuilding->m_eUpgrade = BaseUpgrade::UnderWay;
}

// Counts from zero each time. Only finished buildings enter, and one barracks and one factory are
// enough.
void CXRenderUIinGame::OnButtonBaseUpgradeCheck() {
    m_FinishedBuildings = {};
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass != UnitClass::Building || !static_cast<const CXBuilding*>(model)->IsBuilt()) continue;
        m_FinishedBuildings.barracks += model->m_iCreateID == Building::Barracks;
        m_FinishedBuildings.factories += model->m_iCreateID == Building::Factory;
    }
    m_bUpgradeReady = m_FinishedBuildings.barracks > 0 && m_FinishedBuildings.factories > 0;
}

// Takes the whole price or nothing. Exactly enough will do: 100 food for a price of 100 leaves 0.
bool CXRenderUIinGame::PayFood(int price) {
    if (PlayerFood() >= price) {
        PlayerFood() -= price;
        return true;
    }
    // This refusal answers a tap, so it replaces whatever message is running.
    m_iBuildMessageFrame = 0;
    SetBuildMessage(BuildMessage::NotEnoughFood);
    return false;
}
