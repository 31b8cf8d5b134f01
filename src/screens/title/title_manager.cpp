/*
 * Moves the title screen through its states, from the shut door and the sliding menu to the door
 * that closes behind a started game. OnTranslate does one tick: the advertisement bar, the work of
 * the current state, then the countdown of a start. In the menu, taps lead from the slots to the
 * difficulties and, for a new game, to a question whose answer OnPopUp collects. These steps share
 * the current slot of the save records; what they change there stays in memory until MoveGameStart
 * or the advertisement bonus writes it.
 */
#include "screens/title/title_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/data/app_store.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "online/network_layer.h"
#include "online/news_in_game.h"
#include "online/url_download.h"
#include "screens/front_end.h"
#include "screens/story/story_scripts.h"
#include "screens/title/title_layout.h"

namespace {

constexpr SheetEntry c_sheets[] = {
    {TitleSprite::PopUp, "popup_layer"},        {TitleSprite::Background, "game_title"},
    {TitleSprite::Door, "title_001-568h@2x"},   {TitleSprite::Buttons, "title_button"},
    {TitleSprite::AreaIcons, "worldmap_icons"}, {TitleSprite::UpdateBadge, "game_update"},
    {TitleSprite::NewsButton, "button_news"},   {TitleSprite::NewsBadge, "Available_Badge_84x25"},
    {TitleSprite::AdIcon, "icon_ad"},
};

// Indexed by Difficulty and by the column tapped, so the order must follow the enum. Its size also
// sets how many choices MovePopUpGameMode tests.
constexpr std::array c_strDifficulty = {"VERY EASY", "EASY", "HARD"};
constexpr int c_iAdvertisementBonus = 5000;
constexpr int c_iStartFrames = 20;

bool IsInputShut() {
    return IsModalPanelShown() || CXRenderEngine::IsLeaving();
}

bool IsAnySlotInUse() {
    return std::ranges::any_of(CXFileStageSystems::Record().slots, &TSaveStage::inUse);
}

void ResetCurrentSlot() {
    CXFileStageSystems::CurSlot().Reset();
    CXFileTutorialSystems::CurSlot().Reset();
    CXFileTutPopUpSystems::CurSlot().Reset();
}

}  // namespace

CXViewTitleManager::CXViewTitleManager() {
    CXAppStore::GetServerData();
    if (!g_pBmp) g_pBmp = CXLayerUrlDownload::Load("adv_96");
}

int CXViewTitleManager::OnLoading() {
    CVxSprite::Get().LoadSheets(c_sheets);
    CVxSprite::Get().MakeAppendSdf(TitleSprite::Count);
    CXRenderPopUp::Get().m_iRenderID = TitleSprite::PopUp;
    if (CXNewsinGame* news = CXNewsinGame::Find()) {
        news->SetRenderID(CXNewsinGame::ButtonSheet, TitleSprite::NewsButton);
        news->SetRenderID(CXNewsinGame::BadgeSheet, TitleSprite::NewsBadge);
    }
    StartMusic(ViewMusic::Title);

    CXFileStageSystems::Read();
    CXFileTutorialSystems::Read();
    CXFileTutPopUpSystems::Read();
    CXFileItemSystems::Read();
    return c_iLoadFinished;
}

void CXViewTitleManager::OnTranslate() {
    if (m_eState != TitleState::DoorClosed) OnButtonAdvertisement();
    switch (m_eState) {
    case TitleState::DoorClosed: MoveDoor(); break;
    case TitleState::DoorOpening:
        ++m_iDoorCounter;
        MoveAnimation();
        break;
    case TitleState::DoorClosing: ++m_iDoorCounter; break;
    case TitleState::Menu:
        // Pop-ups go before buttons, so a pop-up opened by a button first looks at touches on the
        // next tick, not at the tap that opened it.
        OnPopUp();
        OnButton();
        if (CXNewsinGame* news = CXNewsinGame::Find()) news->OnTranslate();
        break;
    }
    MoveGameStart();
}

void CXViewTitleManager::MoveDoor() {
    // The first opening of a run needs a tap. Later ones ignore touches and wait until m_iFrame
    // passes 22, well after the flash on frames 3 to 6.
    if (CSViewTitleManager::m_bDoorOpen ? m_iFrame > 22 : m_doorButton.Update(TouchArea::Screen()).fired) OpenDoor();
}

void CXViewTitleManager::OpenDoor() {
    m_eState = TitleState::DoorOpening;
    m_iDoorCounter = 1;
    CSViewTitleManager::m_bDoorOpen = true;
    CXMusic::SetWave("boom05");
}

// The menu drops from above, overshoots and springs back.
void CXViewTitleManager::MoveAnimation() {
    constexpr float overshoot = 20;
    // From -250 the speed grows by 2 a tick up to 20. Tick 18 lands exactly on 20, which is not
    // yet past the overshoot; tick 19 goes beyond it, turns round and sets the speed to 8. Steps
    // of 10 and 12 then lead to 10 and -2, so the menu is reached on tick 21. By then
    // m_iDoorCounter is 22, which is door frame 11; a shorter slide would leave the door standing
    // on an earlier frame.
    m_fSlideSpeed = std::min(m_fSlideSpeed + 2, 20.0f);
    m_fSlideY += m_fSlideDirection * m_fSlideSpeed;
    if (m_fSlideDirection > 0 && m_fSlideY > overshoot) {
        m_fSlideY = overshoot;
        m_fSlideDirection = -1;
        m_fSlideSpeed = 8;
    } else if (m_fSlideDirection < 0 && m_fSlideY < 0) {
        m_fSlideY = 0;
        m_eState = TitleState::Menu;
    }
}

bool CXViewTitleManager::IsMenuFree() const {
    return !IsInputShut() && m_eSlotPopUp == TitleErrand::None && m_eDifficultyPopUp == TitleErrand::None;
}

void CXViewTitleManager::OnButton() {
    if (!IsMenuFree()) return;
    if (UpdateWithClick(m_newGameButton, TitleLayout::NewGame, "cursor03")) OpenSlots(TitleErrand::NewGame);
    if (UpdateWithClick(m_continueButton, TitleLayout::Continue, "cursor03")) OpenSlots(TitleErrand::Continue);
    if (UpdateWithClick(m_optionsButton, TitleLayout::Options, "cursor03")) CXRenderOption::Get().SetEnable(true);

    const CXNewsinGame* news = CXNewsinGame::Find();
    if (news && news->IsUpdateNeed() && UpdateWithClick(m_updateButton, TitleLayout::UpdateBadge, "cursor14")) {
        AskToUpdate();
    }
}

void CXViewTitleManager::OpenSlots(TitleErrand errand) {
    if (IsAnySlotInUse()) {
        m_eSlotPopUp = errand;
        return;
    }
    // A first-time player has no use for a choice of slots.
    m_eSlotPopUp = TitleErrand::NewGame;
    // Continue becomes a new game here as well. The slot pop-up lies open underneath, so closing
    // the difficulties leads back to the slots.
    OpenDifficulties(TitleErrand::NewGame);
}

void CXViewTitleManager::OpenDifficulties(TitleErrand errand) {
    m_eDifficultyPopUp = errand;
    // Continue begins with the slot's saved difficulty, so for a slot in use one tap on it resumes
    // the game unchanged.
    m_eDifficulty = errand == TitleErrand::Continue ? CXFileStageSystems::CurSlot().difficulty : Difficulty::Easy;
}

void CXViewTitleManager::OnPopUp() {
    CXRenderOption::Get().OnTranslate();
    CXRenderPopUp::Get().OnTranslate();

    // The options panel's "Main Menu" question has the same id, and a yes to that must never erase a slot.
    const bool confirmed = CXRenderPopUp::Get().IsAnsweredYes(PopUpID::NewGame);
    if (confirmed && m_eDifficultyPopUp != TitleErrand::None) StartGame(TitleErrand::NewGame);
    CXNewsinGame* news = CXNewsinGame::Find();
    if (CXRenderPopUp::Get().IsAnsweredYes(PopUpID::UpdateNotice) && news) news->MoveUpdates();

    if (IsInputShut()) return;
    if (m_eDifficultyPopUp != TitleErrand::None) {
        MovePopUpGameMode();
    } else if (m_eSlotPopUp != TitleErrand::None) {
        MovePopUpNewGame();
    }
}

void CXViewTitleManager::MovePopUpNewGame() {
    for (int slot = 0; slot < c_iSaveSlotCount; ++slot) {
        if (!TitleLayout::Slot(slot).IsHit(Touch::Began)) continue;
        // The first tap on a slot only selects it; a tap on the selected one goes on to the
        // difficulties.
        if (slot == CXFileStageSystems::CurSlotIndex()) {
            CXMusic::SetWave("cursor03");
            OpenDifficulties(m_eSlotPopUp);
        } else {
            CXMusic::SetWave("cursor01");
            CXFileStageSystems::Record().currentSlot = slot;
        }
        return;
    }
    if (UpdateWithClick(m_closeSlotsButton, TitleLayout::CloseSlots, "cursor02")) m_eSlotPopUp = TitleErrand::None;
}

void CXViewTitleManager::MovePopUpGameMode() {
    for (int choice = 0; choice < std::ssize(c_strDifficulty); ++choice) {
        if (!TitleLayout::DifficultyChoice(choice).IsHit(Touch::Began)) continue;
        // A tap on another choice only selects it; a tap on the selected one accepts. Continue on
        // an empty slot ends up in AskNewGame, since there is no game to resume.
        if (static_cast<Difficulty>(choice) != m_eDifficulty) {
            CXMusic::SetWave("cursor01");
            m_eDifficulty = static_cast<Difficulty>(choice);
        } else if (m_eDifficultyPopUp == TitleErrand::Continue && CXFileStageSystems::CurSlot().inUse) {
            StartGame(TitleErrand::Continue);
        } else {
            AskNewGame();
        }
        return;
    }
    if (m_closeDifficultyButton.Update(TitleLayout::CloseDifficulty).fired) {
        CXMusic::SetWave("cursor02");
        m_eDifficultyPopUp = TitleErrand::None;
    }
}

void CXViewTitleManager::AskNewGame() const {
    const char* consequence = CXFileStageSystems::CurSlot().inUse
                                  ? "|^1.01.01.0All existing data |will be ^1.00.00.0Erased."
                                  : "|^1.01.01.0Game data |will be ^1.01.01.0used.";
    CXMusic::SetWave("cursor03");
    // This only asks. OnPopUp starts the game when the answer is yes, and m_eDifficultyPopUp must
    // still be set by then.
    CXRenderPopUp::Get().Open(
        PopUpID::NewGame, PopUpStyle::YesNo, "New Game",
        fmt::format("Start the new game? |Slot No. {} - ^1.01.00.0{}{}", CXFileStageSystems::CurSlotIndex() + 1,
                    c_strDifficulty[static_cast<int>(m_eDifficulty)], consequence));
}

void CXViewTitleManager::AskToUpdate() const {
    CXRenderPopUp::Get().Open(PopUpID::UpdateNotice, PopUpStyle::YesNo, "UPDATE",
                              fmt::format("Would you like to update |from ver {} (Current) |to ver ^1.01.00.0{}",
                                          CXNewsinGame::GetVersion(CXNewsinGame::c_fVersion),
                                          CXNewsinGame::GetVersion(CXNewsinGame::Get().m_fServerVersion)));
}

// Requests the next view and starts the countdown; saving is left to MoveGameStart. Only the
// difficulty pop-up closes, as the slot pop-up has to show the blinking slot.
void CXViewTitleManager::StartGame(TitleErrand errand) {
    m_iStartCounter = 1;
    m_eDifficultyPopUp = TitleErrand::None;
    CXMusic::SetWave("zom01");
    if (errand == TitleErrand::NewGame) {
        ResetCurrentSlot();
        CSStageSystem::Reset();
        CXGameMode::Initialize();
        CXGameScenario::SetScenario(c_iIntroScene);
        CXRenderEngine::RequestView(ViewID::Scenario);
    } else {
        CSStageSystem::m_iCurStage = CXFileStageSystems::CurSlot().highestArea;
        CXRenderEngine::RequestView(ViewID::MapMini);
    }
    // Set after the branch, so that ResetCurrentSlot cannot wipe the choice. Continue stores it
    // too, so a game can go on at another difficulty.
    CXFileStageSystems::CurSlot().difficulty = m_eDifficulty;
}

// The chosen slot blinks for a moment; then it is saved and the door closes.
void CXViewTitleManager::MoveGameStart() {
    // Zero means that no start is pending. StartGame sets 1 and this runs in the same tick, so the
    // 20th call finds 20 and saves; the counter then moves past 20 and the rest is not run again.
    if (m_iStartCounter == 0 || m_iStartCounter++ != c_iStartFrames) return;
    CXFileStageSystems::CurSlot().inUse = 1;
    CXFileStageSystems::Write();
    CXFileTutorialSystems::Write();
    CXFileTutPopUpSystems::Write();
    m_eState = TitleState::DoorClosing;
    m_iDoorCounter = 1;
}

void CXViewTitleManager::OnButtonAdvertisement() {
    if (!g_pBmp || !IsMenuFree() || !TitleLayout::AdBar.IsHit(Touch::Began)) return;
    CXFileItemSystems::Read();
    if (!CXFileItemSystems::Record().adBonusTaken) {
        // The taken mark is written before the gold, so a stop between the two writes loses the
        // bonus instead of paying it twice.
        CXFileItemSystems::Record().adBonusTaken = 1;
        CXFileItemSystems::Write();
        // With a slot in use, OpenSlots offers the choice of slots even to a first-time player.
        CXFileStageSystems::CurSlot().inUse = 1;
        CXFileStageSystems::CurSlot().AddGold(c_iAdvertisementBonus);
        CXFileStageSystems::Write();
        m_eSlotPopUp = TitleErrand::Continue;
    }
    CXPurchases::OpenUrl(GetPromotedAppLink("com.brivelmont."));
}
