/*
 * Steps the game frame by frame and offers waits, touches and shortcuts to a screen on top of
 * that. Everything that advances the game through a Driver ends in RunFrame, which also counts the
 * frames. The current view, mode and stage live in the game's own statics, not in the Driver, so
 * two drivers at a time would share them.
 */
#include "playtest/driver.h"

#include "frame/app/game_state.h"
#include "frame/app/main_scene.h"
#include "frame/app/render_engine.h"
#include "frame/sprite/missing_frames.h"

namespace {

// One finger serves all gestures, so a press must be released before the next one starts.
constexpr int c_iFinger = 0;

// Callers measure y downwards and the host upwards: with a height of 320, a y of 50 becomes 270.
host::Point ToHost(PVRTVec2 at) {
    return {at.x, host::c_fDesignHeight - at.y};
}

bool IsRunning() {
    return CXRenderEngine::GetView()->m_eState == ViewState::Running;
}

}  // namespace

std::string GetBuiltAssetDir() {
    return ZELKORIN_ASSET_DIR;
}

// Members are built in the order of their declaration, so the temporary folder exists before
// m_settings asks for its path. It is created even when the options name another save folder.
Driver::Driver(const DriverOptions& options)
    : m_eDrawing(options.drawing),
      m_settings{.assetDir = options.assetDir.empty() ? GetBuiltAssetDir() : options.assetDir,
                 .saveDir = options.saveDir.empty() ? m_defaultSaveDir.Path() : options.saveDir,
                 .adServer = options.adServer,
                 .verbose = options.verbose,
                 .calendarTime = options.seed} {
    Restart();
}

// Defined here because the header only declares CXMainScene, and unique_ptr needs the full type to
// delete it. Members go in reverse order: the scene, then the host, and the temporary folder last.
Driver::~Driver() = default;

void Driver::Restart() {
    // The old scene goes before its host, and both are gone before the new host is made. The
    // missing frames start afresh with each launch, while the frame count runs on.
    m_pScene.reset();
    m_pHost.reset();
    g_missingFrames.clear();

    m_pHost = std::make_unique<host::Headless>(m_settings);
    m_pScene = std::make_unique<CXMainScene>();
    m_pScene->OnLaunch();
}

void Driver::RunFrame(host::Drawing drawing) {
    m_pHost->RunFrame(*m_pScene, drawing);
    ++m_iFrames;
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame(m_eDrawing);
}

// The condition is tested before each frame and once more after the last. If it already holds, no
// frame runs.
bool Driver::Until(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool Driver::UntilView(ViewID id, int maxFrames) {
    const auto hasArrived = [id] {
        const CXViewEntry& view = *CXRenderEngine::GetView();
        // The right view is not enough: it must have finished fading in and not be on its way out.
        return view.m_eViewID == id && view.m_bFadedIn && !view.IsLeaving();
    };
    return Until(hasArrived, maxFrames);
}

void Driver::Press(PVRTVec2 at) {
    m_pHost->Touches().Press(c_iFinger, ToHost(at));
    Step();
}

void Driver::Move(PVRTVec2 to) {
    m_pHost->Touches().Move(c_iFinger, ToHost(to));
    Step();
}

void Driver::Release(PVRTVec2 at) {
    m_pHost->Touches().Release(c_iFinger, ToHost(at));
    // At least one frame runs, then as many as the host needs to work off its queued touches.
    // There is no limit on their number.
    do Step();
    while (!m_pHost->Touches().IsEmpty());
}

void Driver::Tap(PVRTVec2 at) {
    Press(at);
    Release(at);
}

void Driver::Drag(PVRTVec2 from, PVRTVec2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last move land exactly on the end point: 8 frames from 0 to 80
    // move to 10, 20 and so on up to 80.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(to);
}

void Driver::OpenView(ViewID id) {
    if (GetView() == ViewID::Logo) {
        Until(IsRunning);
        CXRenderEngine::NewView(ViewID::Title);
        Until(IsRunning);
    }
    CXRenderEngine::NewView(id);
    // This waits for the view to run, not for its fade; UntilView waits for both.
    Until(IsRunning);
}

void Driver::OpenBattle(int area, int miniStage, GameMode mode) {
    // Leaving the logo brings loading of its own, so it is done before the mode and stage are set,
    // and these are then in place when the battle loads.
    if (GetView() == ViewID::Logo) OpenView(ViewID::Title);
    CXGameMode::SetMode(mode);
    CSStageSystem::m_iCurStage = area;
    CSStageSystem::m_iCurStageMini = miniStage;
    OpenView(ViewID::Battle);
}

// The picture costs a real frame: the game moves on by one and the count rises. It is drawn with
// pixels whatever m_eDrawing says.
host::Image Driver::Capture() {
    RunFrame(host::Drawing::Pixels);
    return m_pHost->ReadPixels();
}

bool Driver::Screenshot(const std::string& path) {
    const host::Image image = Capture();
    return !image.rgba.empty() && host::WritePng(image, path);
}

ViewID Driver::GetView() const {
    return CXRenderEngine::GetView()->m_eViewID;
}

int Driver::GetTick() const {
    return CXRenderEngine::GetView()->m_iTick;
}
