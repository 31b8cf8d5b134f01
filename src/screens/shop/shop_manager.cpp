#include "screens/shop/shop_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"
#include "screens/front_end.h"
#include "screens/shop/shop_hand_over.h"
#include "screens/shop/shop_layout.h"

namespace {

constexpr SheetEntry c_frameSheets[] = {
    {ShopSprite::PopUp, "popup_layer"},
    {ShopSprite::FrameButtons, "shop_button"},
    {ShopSprite::GoldPacks, "shop_popup"},
};
constexpr SheetEntry c_iconSheets[] = {
    {ShopSprite::HeroIcons, "icon_face_heroes"},
    {ShopSprite::UnitIcons, "icon_face_units"},
    {ShopSprite::MechanicIcons, "icon_face_mechas"},
    {ShopSprite::SkillIcons, "icon_face_skills"},
};
constexpr SheetEntry c_panelSheets[] = {
    {ShopSprite::Panel, "shop_ui"},
    {ShopSprite::ScrollKnob, "shop_scrollbar", true},  // the knob is cut from its corner
    {ShopSprite::HeroPage, "shop_ui_hero"},
};
constexpr SheetEntry c_otherSheets[] = {
    {ShopSprite::Background, "shop_back"},
    {ShopSprite::Skills, "game_skill"},
    {ShopSprite::TutorialWindow, "game_notice"},
    {ShopSprite::TutorialHighlight, "tutorial_select"},
};
constexpr std::array<std::span<const SheetEntry>, 4> c_loadingSteps = {c_frameSheets, c_iconSheets, c_panelSheets,
                                                                       c_otherSheets};

void LoadFighterSheets() {
    std::array<std::string, ShopSprite::Count - ShopSprite::FirstFighter> names;
    std::vector<SheetEntry> sheets;
    for (int i = 0; i < std::ssize(names); ++i) {
        names[i] = fmt::format("player_{:03}_{:02}", i / Catalogue::Tiers + 1, i % Catalogue::Tiers + 1);
        sheets.push_back({ShopSprite::FirstFighter + i, names[i].c_str()});
    }
    CVxSprite::Get().LoadSheets(sheets);
}

void HandOutSheets() {
    CXRenderPopUp::Get().m_iRenderID = ShopSprite::PopUp;
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::ButtonSheet, ShopSprite::FrameButtons);
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::GoldPackSheet, ShopSprite::GoldPacks);
    CXRenderUIScript::Get().SetRenderID(CXRenderUIScript::WindowSheet, ShopSprite::TutorialWindow);
    CXRenderUIScript::Get().SetRenderID(CXRenderUIScript::HighlightSheet, ShopSprite::TutorialHighlight);

    CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    panel.SetRenderID(CXRenderUIEquip::HeroSheet, ShopSprite::HeroIcons);
    panel.SetRenderID(CXRenderUIEquip::UnitSheet, ShopSprite::UnitIcons);
    panel.SetRenderID(CXRenderUIEquip::MechanicSheet, ShopSprite::MechanicIcons);
    panel.SetRenderID(CXRenderUIEquip::SkillSheet, ShopSprite::SkillIcons);
    panel.SetRenderID(CXRenderUIEquip::PanelSheet, ShopSprite::Panel);
    panel.SetRenderID(CXRenderUIEquip::KnobSheet, ShopSprite::ScrollKnob);
}

}  // namespace

int CXViewShopManager::OnLoading() {
    const int step = CDrawFont::m_iLoading;
    if (step > std::ssize(c_loadingSteps)) {
        CVxSprite::Get().MakeAppendSdf(ShopSprite::Count);
        HandOutSheets();
        CXFileStageSystems::Read();
        StartMusic(ViewMusic::ShopAndStory);
        return c_iLoadFinished;
    }
    if (step < std::ssize(c_loadingSteps)) {
        CVxSprite::Get().LoadSheets(c_loadingSteps[step]);
    } else {
        LoadFighterSheets();
    }
    CDrawFont::AddLoading();
    return c_iLoadNextStep;
}

void CXViewShopManager::OnTranslate() {
    CXRenderUIScript::Get().OnTranslate();
    Initialize();

    CXRenderUIMapFrame& frame = CXRenderUIMapFrame::Get();
    if (frame.IsUsingStoreKitInApps() || CXRenderEngine::IsLeaving()) return;
    if (!frame.m_bGoldPacksOpen) {
        OnPopUp();
        CXRenderUIEquip::Get().m_iCurTab = m_eTab;
        CXRenderUIEquip::Get().OnTranslate();
        OnButton();
    }
    // The frame alone runs the message box and the options panel, so that they see each touch once.
    if (IsFadedIn()) frame.OnTranslate();
}

void CXViewShopManager::Initialize() {
    if (m_iFrame == 0) TakeHandOver();
    // The panel makes its hero icons in the first frame.
    if (m_iFrame == 1) {
        ShowHero(Catalogue::FromCreateID(CXFileStageSystems::CurSlot().equippedHeroes[0]));
        OnButtonHeroesPos();
    }
}

void CXViewShopManager::TakeHandOver() {
    if (CSViewShopManager::m_bGoShop) {
        constexpr float rowHeight = 40;
        const auto [row, column] = CSViewShopManager::m_vPos;
        CXRenderUIEquip& panel = CXRenderUIEquip::Get();
        panel.m_iCurTab = m_eTab = CSViewShopManager::m_iTab;
        panel.GetCurTab().selection.cell = static_cast<int>(row * Catalogue::Tiers + column);
        panel.GetCurTab().scroll = -rowHeight * CSViewShopManager::m_fScroll;
        panel.CheckScrollBar();
    }
    CSViewShopManager::Initialize();
}

void CXViewShopManager::ShowHero(int number) {
    const auto page = std::ranges::find(ShopLayout::HeroPages, number);
    if (page != ShopLayout::HeroPages.end()) m_iHeroPage = static_cast<int>(page - ShopLayout::HeroPages.begin());
}

void CXViewShopManager::OnButtonHeroesPos() const {
    for (const auto& icon : CXRenderUIEquip::Get().GetOwned(ShopTab::Heroes)) {
        icon->m_vPos.x = 176 + 40 * (icon->m_iNumber - ShopLayout::HeroPages[m_iHeroPage]);
    }
}
