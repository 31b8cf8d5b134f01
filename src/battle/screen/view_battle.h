// The screen on which a stage is fought. It owns the battle's managers.
#pragma once

#include "frame/app/view_entry.h"

class CXViewBattle : public CXViewEntry {
public:
    void Initialize() override;
    void Release() override;
    void OnRunning() override;
    void OnTranslate() override;
    void OnRender2D() override;
    int OnLoadTexture() override;

private:
    void OnPaused();
};
