// What shows for a moment over the battle. Each banner counts its own drawings and ends by itself.
#include "battle/names/sprite_ids.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_sheet.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"

namespace {

constexpr int c_iMessageSoundFrame = 11;
constexpr int c_iMessageShownFrames = 80;
// The text goes after frame 80, but the counter runs on to 100. SetBuildMessage drops new messages
// until then, so two messages never follow each other without a gap.
constexpr int c_iMessageFrames = 100;
constexpr int c_iBannerFrames = 60;
constexpr int c_iGoFrame = 30;
constexpr int c_iCutInFadeFrame = 30;
constexpr int c_iCutInFrames = 37;
constexpr int c_iNoCutIn = -1;

int GetMessageMotion(BuildMessage message) {
    switch (message) {
    case BuildMessage::SupplyFull: return HudMotion::SupplyFull;
    case BuildMessage::SupplyAtMaximum: return HudMotion::SupplyAtMaximum;
    case BuildMessage::NoFreePlot: return HudMotion::NoFreePlot;
    default: return HudMotion::NotEnoughFood;
    }
}

int GetCutInSprite(int hero) {
    switch (hero) {
    case Hero::Martial: return Sprite::CutKorvath;
    case Hero::Cannon: return Sprite::CutFerrondo;
    case Hero::Laser: return Sprite::CutValorin;
    case Hero::Giant: return Sprite::CutGrumhold;
    default: return c_iNoCutIn;
    }
}

// Fades the picture in and out by its frame. Frames 1 to 6 give opacities 2 to 12, frames 7 to 29
// are drawn normally, and frames 30 to 37 fall from 14 to 0.
int GetCutInBlend(int frame) {
    if (frame >= c_iCutInFadeFrame) return Blend::Opacity(2 * (c_iCutInFrames - frame));
    return frame <= 6 ? Blend::Opacity(2 * frame) : Blend::Normal;
}

}  // namespace

void CXRenderUIinGame::SetBuildMessage(BuildMessage message) {
    if (m_iBuildMessageFrame != 0) return;
    m_iBuildMessage = message;
    m_iBuildMessageFrame = 1;
}

void CXRenderUIinGame::DrawUIBuildMessages() {
    // Once the stage has ended, the counter stops along with the drawing.
    if (m_iBuildMessageFrame == 0 || IsGameStageEnd()) return;
    ++m_iBuildMessageFrame;
    if (m_iBuildMessageFrame == c_iMessageSoundFrame) CXMusic::SetWave("cursor14");
    if (m_iBuildMessageFrame <= c_iMessageShownFrames) {
        CXRender2D::Draw(Sprite::GameUI, c_fScreenCentreX, 60, {.motion = GetMessageMotion(m_iBuildMessage)});
    }
    if (m_iBuildMessageFrame > c_iMessageFrames) {
        m_iBuildMessage = BuildMessage::None;
        m_iBuildMessageFrame = 0;
    }
}

void CXRenderUIinGame::StartCutIn(int heroCreateID) {
    if (m_iCutIn != 0) return;
    m_iCutIn = 1;
    m_iCutInHero = heroCreateID;
}

void CXRenderUIinGame::DrawUICutScene() {
    if (m_iCutIn == 0) return;
    const int sprite = GetCutInSprite(m_iCutInHero);
    // A hero without a picture ends here at the first drawing. Clearing the counter is what lets
    // StartCutIn accept the next hero.
    if (sprite == c_iNoCutIn || m_iCutIn > c_iCutInFrames) {
        m_iCutIn = m_iCutInHero = 0;
        return;
    }
    // The picture slides in from the left: x is -144.2 on frame 1, -4.2 on frame 5, and 0 from
    // frame 6 on.
    CXRender2D::Draw(sprite, std::min(35 * m_iCutIn - 179.2f, 0.0f), 50,
                     {.scale = 0.7f, .blend = GetCutInBlend(m_iCutIn)});
    ++m_iCutIn;
}

void CXRenderUIinGame::DrawReadyGo() {
    if (m_iReadyGo == 0) return;
    const int sinceGo = m_iReadyGo - c_iGoFrame;
    // Ready comes in from the right, starting at 688 on frame 1, and stops at the centre. From
    // frame 30 on it leaves to the left by 40 a frame.
    const float x =
        sinceGo < 0 ? std::max(c_fScreenCentreX, 718.0f - 30 * m_iReadyGo) : c_fScreenCentreX - 40 * sinceGo;
    CXRender2D::Draw(Sprite::GameStart, x, c_fScreenCentreY - 80, {.motion = BannerMotion::Ready});
    if (sinceGo > 0 && m_iReadyGo < c_iBannerFrames) {
        // Go grows from a tenth of its size on frame 31 to full size on frame 40, and then holds
        // it through frame 59.
        CXRender2D::Draw(Sprite::GameStart, c_fScreenCentreX, c_fScreenCentreY - 60,
                         {.motion = BannerMotion::Go, .scale = std::min(sinceGo / 10.0f, 1.0f)});
    }
    if (++m_iReadyGo > c_iBannerFrames) m_iReadyGo = 0;
}

void CXRenderUIinGame::StartBossBanner() {
    if (m_iBossAppear == 0) m_iBossAppear = 1;
}

void CXRenderUIinGame::DrawBossAppear() {
    if (m_iBossAppear == 0) return;
    CXRender2D::Draw(Sprite::GameStart, c_fScreenCentreX, c_fScreenCentreY - 60, {.motion = BannerMotion::Boss});
    // The counter is raised after drawing, so the banner shows for the values 1 to 60, and the 0
    // that follows allows a new start.
    if (++m_iBossAppear > c_iBannerFrames) m_iBossAppear = 0;
}
