// Plays the real game without a window, as fast as it runs. Positions are in design units with y down. One at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/app/game_state.h"
#include "frame/app/view_id.h"
#include "frame/geometry/vectors.h"
#include "host/headless.h"
#include "playtest/temp_dir.h"

class CXMainScene;

struct DriverOptions {
    std::string saveDir;   // Empty: a temporary folder.
    std::string assetDir;  // Empty: the build's assets.
    long seed = 1;
    std::string adServer;
    bool verbose = false;
    host::Drawing drawing = host::Drawing::Off;
};

std::string GetBuiltAssetDir();

class Driver {
public:
    static constexpr int c_iPatience = 3000;

    // Launches the game, which then stands before the logo's first frame.
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    // Quits and launches again on the same save folder.
    void Restart();

    void Step(int frames = 1);
    // False when the condition has not come true within the frames allowed.
    bool Until(const std::function<bool()>& condition, int maxFrames = c_iPatience);
    // Until that screen runs and has faded in.
    bool UntilView(ViewID id, int maxFrames = c_iPatience);

    // Each runs the frames that its touches need.
    void Press(PVRTVec2 at);
    void Move(PVRTVec2 to);
    void Release(PVRTVec2 at);
    void Tap(PVRTVec2 at);
    void Drag(PVRTVec2 from, PVRTVec2 to, int frames = 8);

    // Skips the way there: loads the fonts and the save files as the first screens would, then runs the screen's
    // loading. The caller's changes to the save records must have been written.
    void OpenView(ViewID id);
    // The battle may still change the mode, as fixed stages do.
    void OpenBattle(int area, int miniStage, GameMode mode = GameMode::Story);

    // Runs one frame with real GL.
    host::Image Capture();
    bool Screenshot(const std::string& path);

    ViewID GetView() const;
    int GetTick() const;
    long GetFrameCount() const { return m_iFrames; }
    const std::string& GetSaveDir() const { return m_settings.saveDir; }
    CXMainScene& GetScene() { return *m_pScene; }
    host::Headless& GetHost() { return *m_pHost; }

    host::Drawing m_eDrawing;

private:
    void RunFrame(host::Drawing drawing);

    TempDir m_defaultSaveDir;
    host::Settings m_settings;
    std::unique_ptr<host::Headless> m_pHost;
    std::unique_ptr<CXMainScene> m_pScene;
    long m_iFrames = 0;
};
