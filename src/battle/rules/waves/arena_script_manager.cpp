/*
 * Spawns random enemies while an endless mode runs, and counts down the time attack, which is won
 * when its clock runs out. Both hang on one tick count that advances in OnRender2D, not in
 * OnTranslate, which only reads it to decide whether to try a spawn. Initialize has to come before
 * them, with the current stage already set, because it picks the time limit and the wave length.
 * While a UI script is active, ticks, clock and spawning all stand still.
 */
#include "battle/rules/waves/arena_script_manager.h"

#include <fmt/core.h>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/object.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/waves/arena_enemies.h"
#include "battle/rules/waves/spawning.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"
#include "frame/render/device_rendering.h"
#include "frame/render/render_2d.h"
#include "frame/text/draw_font.h"

namespace {

constexpr int c_iClockSecond = 20;
constexpr int c_iClockMinute = 60 * c_iClockSecond;
constexpr int c_iClockStart = 100;
constexpr int c_iFirstWaveTick = 600;
// Measured on the time left, so this is the last 30 seconds of the clock.
constexpr int c_iFinalRush = 600;
constexpr int c_iMaxEnemies = 40;
constexpr int c_iAnyMini = -1;

struct TimedStage {
    int area;
    int mini;
    int minutes;
    bool longWaves = false;
};

// clang-format off
constexpr TimedStage c_timedStages[] = {
    {.area = 0, .mini = 4, .minutes = 5},
    {.area = 1, .mini = 7, .minutes = 7},
    {.area = 2, .mini = 2, .minutes = 12, .longWaves = true},
    {.area = 2, .mini = 7, .minutes = 8},
    {.area = 3, .mini = 2, .minutes = 14, .longWaves = true},
    {.area = 3, .mini = 7, .minutes = 9},
    {.area = 4, .mini = 2, .minutes = 16, .longWaves = true},
    {.area = 4, .mini = 5, .minutes = 9},
    {.area = 5, .mini = c_iAnyMini, .minutes = 15, .longWaves = true},
};
// clang-format on

// These come up out of the ground among the player's buildings.
bool RisesFromGround(int createID) {
    return createID == Zombie::Sleeper || createID == Zombie::BigSleeper || createID == Zombie::Lurker;
}

}  // namespace

// A stage that isn't listed leaves both members as they were, at first 24000 ticks or 20 minutes,
// with short waves. The loop doesn't stop at a match, so if two rows fitted a stage the later one
// would win.
void CXArenaScriptManager::Initialize() {
    for (const TimedStage& stage : c_timedStages) {
        if (stage.area != CSStageSystem::m_iCurStage) continue;
        if (stage.mini != c_iAnyMini && stage.mini != CSStageSystem::m_iCurStageMini) continue;
        m_iTimeLimit = stage.minutes * c_iClockMinute;
        m_bLongWaves = stage.longWaves;
    }
}

bool CXArenaScriptManager::IsRunning() {
    return CXGameMode::HasEndlessWaves() && !CXRenderUIScript::IsActive();
}

int CXArenaScriptManager::GetWaveLength() const {
    return m_bLongWaves ? 2400 : 800;
}

// Counted from 1.
int CXArenaScriptManager::GetWave() const {
    // With short waves, tick 600 starts wave 1 and tick 1400 wave 2; with long ones wave 2 starts
    // at tick 3000.
    return (m_iTick - c_iFirstWaveTick) / GetWaveLength() + 1;
}

void CXArenaScriptManager::OnTranslate() {
    if (IsRunning() && !CXGameManager::Get().IsNext() && m_iTick >= c_iFirstWaveTick) OnCreate();
}

void CXArenaScriptManager::OnCreate() const {
    // The cap bounds both the enemies on the field and how far into the row the draw reaches.
    int cap = std::min(2 * GetWave(), c_iMaxEnemies);
    WaveStyle style = WaveStyle::Arena;
    if (CXGameMode::Is(GameMode::TimeAttack)) {
        style = m_bLongWaves ? WaveStyle::LongTimeAttack : WaveStyle::TimeAttack;
        // Opens the whole row whatever the wave: a five-minute attack gets here in wave 7, and its
        // cap jumps from 14 to 24. After wave 12 this lowers the cap instead.
        if (m_iTimeLimit < c_iFinalRush) cap = c_iArenaRowLength;
    }

    // The cap can reach 40, beyond the row's 24 entries. The remainder keeps the index inside, and
    // draws of 24 to 39 fall on entries 0 to 15 again, which makes those likelier.
    const int createID = GetArenaEnemy(style, CSStageSystem::m_iCurStage, Random(cap) % c_iArenaRowLength);
    if (createID == 0) return;
    // Long waves halve only the number on the field, not the reach into the row: in wave 5 the cap
    // is 10, but 5 enemies are enough to stop the spawning.
    if (std::ssize(CXObjManager::Objects(Group::Enemy)) >= (m_bLongWaves ? cap / 2 : cap)) return;

    const float x = (RisesFromGround(createID) ? 500 : 1500) - Random(300);
    const float z = 116 + Random(600);
    SpawnCombatant(createID, {x, c_fGroundY, z});
}

// The count goes on after the battle has ended, with nothing more drawn.
void CXArenaScriptManager::OnRender2D() {
    if (!IsRunning()) return;
    // The time limit is counted down inside Draw, so skipping it also stops the clock once the
    // battle is over.
    if (!CXGameManager::Get().IsNext()) Draw();
    ++m_iTick;
}

void CXArenaScriptManager::Draw() {
    DrawWave();
    if (CXGameMode::Is(GameMode::TimeAttack) && m_iTick >= c_iClockStart) {
        DrawTimeAttack();
        DrawTimeAttackClock();
    }
}

void CXArenaScriptManager::DrawWave() const {
    // Shows the banner for the first 51 ticks of each wave.
    if (m_iTick < c_iFirstWaveTick || (m_iTick - c_iFirstWaveTick) % GetWaveLength() > 50) return;
    CDrawFont::String(fmt::format("wave {}", GetWave()), c_fScreenCentreX - 50, 60, Align::Left, 100);
}

void CXArenaScriptManager::DrawTimeAttack() const {
    constexpr int c_iTimeAttackPicture = 3;
    if (m_iTick > c_iClockStart + 100) return;
    CXRender2D::Draw(Sprite::GameStart, c_fScreenCentreX, c_fScreenCentreY - 80, {.motion = c_iTimeAttackPicture});
}

void CXArenaScriptManager::DrawTimeAttackClock() {
    const int seconds = m_iTimeLimit / c_iClockSecond;
    CDrawFont::m_XFont_003.DrawString(
        fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60), c_fScreenWidth - 40, 38,
        {.align = Align::Right, .lineSpacing = 4, .tint = Blend::Tinted, .colour = {1, 1, 0}});

    // The order of the test matters: the limit is lowered only after tick 100, so the clock first
    // appears with its full time.
    if (m_iTick > c_iClockStart && --m_iTimeLimit <= 0) CXGameManager::Get().m_iGameEnd = GameEnd::Won;
}
