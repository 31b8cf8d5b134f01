#include "screens/story/story_manager.h"

#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/render/projection.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"
#include "screens/front_end.h"

namespace {

namespace StorySprite {
constexpr int Backdrop = 0;
constexpr int Faces = 1;  // Each stands on the top edge of the text box.
constexpr int NextButton = 2;
constexpr int Count = 3;
}  // namespace StorySprite

constexpr int c_iTapMarkerMotion = 9;  // Among the faces.
constexpr int c_iLayerFadeFrames = 15;
constexpr float c_fTextBoxHeight = 90;

ViewID GetViewAfter(int scenario) {
    if (scenario == c_iIntroScene) return ViewID::Battle;
    return scenario == c_iEndingScene ? ViewID::Title : ViewID::MapMini;
}

}  // namespace

CXViewScenarioManager::CXViewScenarioManager()
    : m_scene(GetStoryScene(CXGameScenario::m_iScenario)), m_cursor(m_scene.script) {
    m_picture.position.z = c_fScreenDepth;
}

int CXViewScenarioManager::OnLoading() {
    const SheetEntry sheets[] = {
        {StorySprite::Backdrop, m_scene.sheets[0]},
        {StorySprite::Faces, m_scene.sheets[1]},
        {StorySprite::NextButton, "button_next"},
    };
    CVxSprite::Get().LoadSheets(sheets);
    CVxSprite::Get().MakeAppendSdf(StorySprite::Count);
    StartMusic(ViewMusic::ShopAndStory);
    UseMapProjection();
    return c_iLoadFinished;
}

void CXViewScenarioManager::OnTranslate() {
    while (const auto record = m_cursor.Next(m_iTick)) SetActionScript(*record);
    if (IsFadedIn()) OnButton();
}

void CXViewScenarioManager::SetActionScript(const ScriptRecord& record) {
    const PVRTVec3 position{record.Float(0), record.Float(1), record.Float(2)};
    const bool flag = record.Int(0) != 0;
    const auto pose = [&](Figure& figure) {
        figure.motion = record.Int(0);
        figure.frame = record.Int(1);
    };
    switch (static_cast<StoryAction>(record.action)) {
    case StoryAction::PicturePosition: m_picture.position = position; break;
    case StoryAction::Wait: m_bWaiting = flag; break;
    case StoryAction::Run: m_bEnded = !flag; break;
    case StoryAction::NextLayer: m_iLayerFade = std::max(m_iLayerFade, 1); break;
    case StoryAction::Picture: pose(m_picture); break;
    case StoryAction::LeftPosition: m_leftFace.position = position; break;
    case StoryAction::RightPosition: m_rightFace.position = position; break;
    case StoryAction::LeftFace: pose(m_leftFace); break;
    case StoryAction::RightFace: pose(m_rightFace); break;
    case StoryAction::LeftLit: m_leftFace.lit = flag; break;
    case StoryAction::RightLit: m_rightFace.lit = flag; break;
    case StoryAction::Line: m_iLine = record.Int(0); break;
    }
}

void CXViewScenarioManager::OnButton() {
    if (m_waitButton.Update(c_tapBand).fired) m_bWaiting = false;
    if (m_bEnded && m_nextButton.Update(c_tapBand).fired) {
        CXRenderEngine::RequestView(GetViewAfter(CXGameScenario::m_iScenario));
    }
}

void CXViewScenarioManager::OnRender() {
    if (m_scene.isDialogue) {
        DrawScenarioFace();
    } else {
        DrawScenario();
    }
    DrawLayer();
    DrawNext();
    ++m_iFrame;
    if (!m_bWaiting) ++m_iTick;
}

void CXViewScenarioManager::DrawScenario() const {
    CXRender2D::Draw(m_iLayer, m_picture.position.x, m_picture.position.y,
                     {.motion = m_picture.motion,
                      .frame = GetHeldFrame(m_iLayer, m_picture.motion, m_picture.frame),
                      .project = true,
                      .depth = m_picture.position.z});
}

void CXViewScenarioManager::DrawScenarioFace() const {
    CXRender2D::Draw(StorySprite::Backdrop, m_picture.position.x, m_picture.position.y);
    if (m_scene.isHazy) {
        CXRender2D::FillScreen({100, 100, 100}, Blend::Clear);
    } else {
        CXRender2D::FillScreen({}, Blend::Opacity(6));
    }

    for (const Figure& face : {m_leftFace, m_rightFace}) {
        if (face.motion < 0 || face.frame < 0) continue;
        const SpriteStyle style{.motion = face.motion, .frame = face.frame};
        CXRender2D::Draw(StorySprite::Faces, face.position.x, face.position.y, face.lit ? style : Shaded(style, 100));
    }

    constexpr float top = c_fScreenHeight - c_fTextBoxHeight;
    CXRender2D::DrawRect(0, top, c_fScreenWidth, c_fTextBoxHeight, {}, Blend::Opacity(8));
    CDrawFont::String(c_strScenarioText[m_iLine], 10, top + 7, Align::Left, 70);
    if (!m_bEnded && m_iFrame % 40 >= 20) {
        CXRender2D::Draw(StorySprite::Faces, c_fScreenWidth - 15, c_fScreenHeight - 15, {.motion = c_iTapMarkerMotion});
    }
}

// Down to black and up again; the sheet changes in the one frame that is wholly black.
void CXViewScenarioManager::DrawLayer() {
    if (m_iLayerFade == 0) return;
    const int fromTurn = m_iLayerFade - c_iLayerFadeFrames;
    if (fromTurn == 0) ++m_iLayer;
    const int darkness = fromTurn <= 0 ? m_iLayerFade : c_iLayerFadeFrames - 1 - fromTurn;
    CXRender2D::FillScreen({}, Blend::Opacity(darkness));
    m_iLayerFade = darkness == 0 ? 0 : m_iLayerFade + 1;
}

void CXViewScenarioManager::DrawNext() const {
    if (!m_bEnded || CXGameScenario::m_iScenario == c_iEndingScene) return;
    CXRender2D::Draw(StorySprite::NextButton, c_fScreenWidth - 5, c_fScreenHeight - 20,
                     {.frame = m_nextButton.IsArmed()});
}
