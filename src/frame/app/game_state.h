// What one screen tells the next: the stage, the game mode and the story scene. None of it is saved.
#pragma once

constexpr int c_iAreaCount = 6;
constexpr int c_iStagesPerArea = 10;
constexpr int c_iStagesInLastArea = 5;

constexpr int StageCountOfArea(int area) {
    return area == c_iAreaCount - 1 ? c_iStagesInLastArea : c_iStagesPerArea;
}

enum class GameMode { Story, Arena, Boss, BossScene1, BossScene2, TimeAttack };

class CXGameMode {
public:
    static void Initialize() { m_iMode = GameMode::Story; }
    static void SetMode(GameMode mode) { m_iMode = mode; }

    static bool Is(GameMode mode) { return m_iMode == mode; }
    static bool IsBossFight() { return Is(GameMode::Boss) || Is(GameMode::BossScene1) || Is(GameMode::BossScene2); }
    static bool HasEndlessWaves() { return Is(GameMode::Arena) || Is(GameMode::TimeAttack); }

    static inline GameMode m_iMode = GameMode::Story;
};

class CXGameScenario {
public:
    static void Initialize() { m_iScenario = 0; }
    static void SetScenario(int number) { m_iScenario = number; }

    static inline int m_iScenario = 0;
};

class CSStageSystem {
public:
    static void Reset() { m_iCurStage = m_iCurStageMini = 0; }

    // The row of the current stage in the per-stage tables.
    static int GetIndex() { return m_iCurStage * c_iStagesPerArea + m_iCurStageMini; }
    static bool IsStage(int area, int miniStage) { return m_iCurStage == area && m_iCurStageMini == miniStage; }

    static inline int m_iCurStage = 0;  // The area.
    static inline int m_iCurStageMini = 0;
};

// Two flags for pop-ups that are shown once a run.
class CXPopUpShowManager {
public:
    static void Initialize() { m_bOpen[0] = m_bOpen[1] = false; }
    static void SetOpen(int index) {
        if (index == 0 || index == 1) m_bOpen[index] = true;
    }
    static bool IsOpen(int index) { return (index == 0 || index == 1) && m_bOpen[index]; }

    static inline bool m_bOpen[2] = {};
};
