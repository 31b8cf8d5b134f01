// The game as the host sees it: start-up, touches, and one step of the running screen each frame.
#pragma once

#include <memory>

#include "host/host.h"

class CXLayerNetWork;

class CXMainScene : public host::Application {
public:
    CXMainScene();
    ~CXMainScene() override;

    bool OnLaunch() override { return init(); }
    void OnFrame() override { draw(); }
    void OnTouch(const host::Touch& touch) override;
    void OnBackground() override;
    void OnForeground() override;

    CXLayerNetWork* GetNetwork() const { return m_pNetwork.get(); }

private:
    bool init();
    void draw();

    std::unique_ptr<CXLayerNetWork> m_pNetwork;
};
