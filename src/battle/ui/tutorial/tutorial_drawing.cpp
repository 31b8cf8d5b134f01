// What the tutorial player draws: the highlight with its arrow and text, a scene's bars, and the fades that end it.
#include "battle/rules/build_manager.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "battle/ui/tutorial/tutorial_scripts.h"
#include "frame/app/render_engine.h"
#include "frame/render/device_rendering.h"
#include "frame/render/render_2d.h"
#include "frame/text/draw_font.h"

namespace {

// The sizes that the window and the highlight have in their sheets.
constexpr PVRTVec2 c_vWindowPicture = {164, 112};
constexpr PVRTVec2 c_vHighlightPicture = {110, 80};

constexpr int c_iBlinkFrames = 8;
constexpr int c_iSkipMarkMotion = 1;
constexpr int c_iFadeFrames = 15;
constexpr float c_fBarHeight = 30;
constexpr PVRTVec3 c_vBlack = {0, 0, 0};

PVRTVec2 GetStretch(PVRTVec2 size, PVRTVec2 picture) {
    return {size.x / picture.x, size.y / picture.y};
}

void DrawSceneBars() {
    for (const float y : {0.0f, c_fScreenHeight - c_fBarHeight}) {
        CXRender2D::FillRect(0, y, c_fScreenWidth, c_fBarHeight, c_vBlack, Blend::Opaque);
    }
}

}  // namespace

void CXRenderUIScript::Draw() {
    if (m_eDrawMode == DrawMode::Highlight) DrawHighlight();
    if (m_eDrawMode != DrawMode::Nothing) OnDrawTutorial();
    if (IsHeroScene() || m_iTutorial == Tutorial::SceneBoss) DrawSceneBars();
    if (IsSkippable()) {
        CXRender2D::Draw(m_iRenderID[SkipSheet], c_fScreenWidth - 5, c_fScreenHeight - 20,
                         {.motion = c_iSkipMarkMotion});
    }

    if (m_bEnding && FadeOut()) {
        ResetTutorialObjects();
        m_fadeIn.Start();
    }
}

void CXRenderUIScript::DrawHighlight() const {
    const int blink = CXRenderEngine::GetView()->m_iTick / c_iBlinkFrames % 2;
    if (m_window.size != PVRTVec2{}) {
        CXRender2D::Draw(m_iRenderID[WindowSheet], m_window.centre,
                         {.stretch = GetStretch(m_window.size, c_vWindowPicture)});
    }
    CXRender2D::Draw(m_iRenderID[HighlightSheet], m_highlight.centre,
                     {.frame = blink, .stretch = GetStretch(m_highlight.size, c_vHighlightPicture)});
    CXRender2D::Draw(m_iRenderID[HighlightSheet], m_vArrow, {.motion = m_iArrowMotion, .frame = blink});
}

void CXRenderUIScript::OnDrawTutorial() const {
    // The economy stands still meanwhile, but the food maximum that the HUD shows should not.
    if (m_iTutorial == Tutorial::BaseUpgrade) CXBuildManagerinGame::Get().GetFoodIncrease();
    if (const char* text = FindStepText(m_iTutorial, m_iStep))
        CDrawFont::String(text, m_vText.x, m_vText.y, Align::Left, 55);
}

// Both answer true on the frame in which they end.
bool CXRenderUIScript::FadeOut() {
    m_fadeOut.StartIfIdle();
    CXRender2D::FillScreen(c_vBlack, Blend::Opacity(m_fadeOut.Count()));
    return m_fadeOut.Advance(c_iFadeFrames);
}

bool CXRenderUIScript::FadeIn() {
    if (m_fadeIn.IsRunning() && m_fadeIn.Count() < c_iFadeFrames) {
        CXRender2D::FillScreen(c_vBlack, Blend::Opacity(c_iFadeFrames - 1 - m_fadeIn.Count()));
    }
    return m_fadeIn.Advance(c_iFadeFrames);
}
