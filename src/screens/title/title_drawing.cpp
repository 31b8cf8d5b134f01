/*
 * Paints the title screen from the state that the updating half of the manager leaves behind.
 * OnRender shows either the shut door or the menu scene and then advances m_iFrame, the clock for
 * loops and blinking here and for the self-opening door in MoveDoor. DrawMain works from back to
 * front, so its order of calls decides what covers what. Drawing also feeds back into control:
 * DrawClosingDoor sets m_bDoorClosed, which the title view passes on to its fade.
 */
#include <fmt/format.h>

#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"
#include "online/network_layer.h"
#include "online/news_in_game.h"
#include "online/url_download.h"
#include "screens/front_end.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"

namespace {

constexpr int c_iDoorTicksPerFrame = 2;
// Indexed by a slot's highestArea without a check, so that must stay within 0 to 5, and another
// area needs another entry.
constexpr std::array c_fAreaIconScale = {0.35f, 0.4f, 0.35f, 0.35f, 0.4f, 0.4f};

void DrawWidget(int motion, float x, float y, int frame = 0) {
    CXRender2D::Draw(TitleSprite::Buttons, x, y, {.motion = motion, .frame = frame});
}

void DrawEmptySlot(int index) {
    for (float y : {180, 210, 240}) CDrawFont::String("Empty", 119 + 97 * index, y, Align::Left, 50);
}

void DrawUsedSlot(int index, const TSaveStage& slot) {
    // The label motion has frames for very easy and easy only, so hard gets a marker of its own.
    if (slot.difficulty == Difficulty::Hard) {
        DrawWidget(TitleMotion::HardMarker, 102 + 96 * index, 80);
    } else {
        DrawWidget(TitleMotion::DifficultyLabel, 145 + 96 * index, 247, static_cast<int>(slot.difficulty));
    }

    const float right = 181 + 97 * index;
    // The cap is for display only: 12,000,000 gold shows as 9999999 while the record keeps its
    // value.
    CDrawFont::m_XFont_004.DrawString(
        std::to_string(std::min(slot.gold, 9'999'999)), right, 185,
        {.align = Align::Right, .scale = 60, .spacing = 4, .tint = Blend::Tinted, .colour = {1, 1, 0}});
    CDrawFont::m_XFont_004.DrawString(std::to_string(std::min(slot.score, 99'999'999)), right, 216,
                                      {.align = Align::Right, .scale = 60, .spacing = 4});

    const int area = slot.highestArea;
    DrawAreaIcon(TitleSprite::AreaIcons, {146.0f + 95 * index, 136},
                 {.motion = area, .frame = 1, .scale = c_fAreaIconScale[area]}, false);
    // Areas count from 0 and a stage of 0 is shown as 1, so area 2 with a highest stage of 0 reads
    // "3-1".
    CDrawFont::m_XFont_001.DrawString(fmt::format("{}-{}", area + 1, std::max(slot.highestStage[area], 1)),
                                      150 + 95 * index, 88, {.scale = 80, .spacing = 4});
}

void DrawLoadDatas() {
    for (int index = 0; index < c_iSaveSlotCount; ++index) {
        const TSaveStage& slot = CXFileStageSystems::Record().slots[index];
        if (slot.inUse) {
            DrawUsedSlot(index, slot);
        } else {
            DrawEmptySlot(index);
        }
    }
}

}  // namespace

void CXViewTitleManager::OnRender() {
    if (m_eState == TitleState::DoorClosed) {
        DrawDoor();
    } else {
        DrawMain();
    }
    ++m_iFrame;
}

void CXViewTitleManager::DrawDoor() const {
    CXRender2D::Draw(TitleSprite::Door, 0, 0, {.motion = DoorMotion::Closed});
    // Seen on frames 15 to 40, 80 to 120, 160 to 200 and so on. Once the door has been opened in
    // this run it opens by itself, so no tap is asked for.
    if (!CSViewTitleManager::m_bDoorOpen && m_iFrame >= 15 && m_iFrame % 80 <= 40) {
        DrawWidget(TitleMotion::DoorPrompt, c_fScreenCentreX, c_fScreenCentreY + 100);
    }
    DrawTitle();
    const bool lightning = m_iFrame >= 3 && m_iFrame <= 6;
    if (lightning) CXRender2D::FillScreen({255, 255, 255}, Fill::Add);
}

void CXViewTitleManager::DrawTitle() const {
    const bool onDoor = m_eState == TitleState::DoorClosed;
    CXRender2D::Draw(TitleSprite::Buttons, c_fScreenCentreX, onDoor ? 72 : 62,
                     {.motion = TitleMotion::Logo, .scale = onDoor ? 1 : 0.8f});
}

void CXViewTitleManager::DrawMain() {
    const bool closing = m_eState == TitleState::DoorClosing;
    CXRender2D::Draw(TitleSprite::Background, 0, 0, {.frame = GetLoopFrame(TitleSprite::Background, 0, m_iFrame)});
    if (!closing) {
        // The counter stands still in the menu, so the door keeps the frame it had reached when
        // the buttons came to rest.
        const int frame = GetHeldFrame(TitleSprite::Door, DoorMotion::Opening, m_iDoorCounter / c_iDoorTicksPerFrame);
        CXRender2D::Draw(TitleSprite::Door, 0, 0, {.motion = DoorMotion::Opening, .frame = frame});
    }
    DrawTitle();
    if (!closing) DrawButtons();
    DrawUpdateBadge();
    DrawVersion();
    if (CXNewsinGame* news = CXNewsinGame::Find(); news && m_eState == TitleState::Menu) news->OnRender2D();
    if (m_eSlotPopUp != TitleErrand::None) DrawPopUpNewGame();
    if (m_eDifficultyPopUp != TitleErrand::None) DrawPopUpGameMode();
    CXRenderOption::Get().OnRender2D();
    CXRenderPopUp::Get().OnRender2D();
    // Last, so that the door shuts over the slot pop-up, which stays open after a start.
    if (closing) DrawClosingDoor();
}

void CXViewTitleManager::DrawButtons() const {
    const auto draw = [this](int motion, float y, const Button& button) {
        // The touch areas stay put while the pictures slide; OnButton runs only in the menu state,
        // when m_fSlideY is back at 0. An armed button converts to 1, its pressed frame.
        DrawWidget(motion, c_fScreenCentreX, y + m_fSlideY, button.IsArmed());
    };
    draw(TitleMotion::NewGame, 140, m_newGameButton);
    draw(TitleMotion::Continue, 182, m_continueButton);
    draw(TitleMotion::Options, 266, m_optionsButton);
}

// It stands still while the message box is up.
void CXViewTitleManager::DrawUpdateBadge() const {
    const CXNewsinGame* news = CXNewsinGame::Find();
    if (!news || !news->IsUpdateNeed()) return;
    const int frame = CXRenderPopUp::Get().m_bEnable ? 0 : GetLoopFrame(TitleSprite::UpdateBadge, 0, m_iFrame);
    CXRender2D::Draw(TitleSprite::UpdateBadge, TitleLayout::UpdateBadgePicture, {.frame = frame});
}

void CXViewTitleManager::DrawVersion() const {
    constexpr float height = TitleLayout::AdBarHeight;
    CXRender2D::DrawRect(0, c_fScreenHeight - height, c_fScreenWidth, height, {215, 215, 215}, Fill::Add);
    // Until the bonus is taken, the offer fills the second half of every 100 frames. Its amount is
    // plain text and has to be kept equal to c_iAdvertisementBonus.
    if (!CXFileItemSystems::Record().adBonusTaken && m_iFrame % 100 >= 50) {
        CDrawFont::String("Download, Get 5000 Gold!!", 83, 307, Align::Left, 38);
    } else {
        CDrawFont::String(m_strText, 83, 292, Align::Left, 45);
    }
    if (g_pBmp) {
        CXRender2D::DrawSprite(g_pBmp.get(), 0, c_fScreenHeight - 71, 70, 70, 0, 0, g_pBmp->width, g_pBmp->height);
    }
}

void CXViewTitleManager::DrawPopUpNewGame() const {
    CXRender2D::FillScreen({}, Fill::Dimmer);
    DrawWidget(m_eSlotPopUp == TitleErrand::NewGame ? TitleMotion::NewGamePanel : TitleMotion::ContinuePanel,
               c_fScreenCentreX, c_fScreenCentreY);
    const PVRTVec2 close = TitleLayout::CloseSlots.Centre();
    DrawWidget(TitleMotion::Close, close.x, close.y, m_closeSlotsButton.IsArmed());
    // While the title is being left, the highlight is drawn on even frames only, which makes the
    // chosen slot blink.
    if (!CXRenderEngine::IsLeaving() || m_iFrame % 2 == 0) {
        DrawWidget(TitleMotion::SlotHighlight, 145 + 96 * CXFileStageSystems::CurSlotIndex(), 172);
    }
    DrawLoadDatas();
}

void CXViewTitleManager::DrawPopUpGameMode() const {
    CXRender2D::FillScreen({}, Fill::Dimmer);
    DrawWidget(TitleMotion::DifficultyPanel, c_fScreenCentreX, c_fScreenCentreY);
    CXRender2D::Draw(TitleSprite::Buttons, 146 + 94 * static_cast<int>(m_eDifficulty), 175,
                     {.motion = TitleMotion::DifficultySelection,
                      .blend = m_eDifficulty == Difficulty::Hard ? Blend::Normal : Blend::Tinted,
                      .colour = {1, 0, 0}});
}

void CXViewTitleManager::DrawClosingDoor() {
    const int frame = m_iDoorCounter / c_iDoorTicksPerFrame;
    // True once the frame number has run past the last one: with 10 frames, counters 18 and 19
    // still give frame 9, and 20 sets the flag. Without this call the title would never report a
    // shut door.
    m_bDoorClosed = frame >= CVxSprite::GetFrameCount(TitleSprite::Door, DoorMotion::Closing);
    CXRender2D::Draw(
        TitleSprite::Door, 0, 0,
        {.motion = DoorMotion::Closing, .frame = GetHeldFrame(TitleSprite::Door, DoorMotion::Closing, frame)});
}
