// Opens a story stage: places the first units of both sides by the stage's timetable.
#pragma once

#include "frame/app/script_cursor.h"
#include "frame/app/singleton.h"

class CXStageScriptManager : public CSingleton<CXStageScriptManager> {
public:
    void Initialize();
    void OnTranslate();
    void OnRender2D();

private:
    static bool IsRunning();
    static void SetActionScript(const ScriptRecord& record);

    ScriptCursor m_cursor;
    int m_iTick = 0;
};
