#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <random>
#include <vector>

#include "battle/data/balance_data.h"
#include "battle/factory/create_obj.h"
#include "battle/names/groups.h"
#include "battle/objects/model/model.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "frame/app/render_engine.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

DriverOptions g_options;
int g_iMeasuredFrames = 300;

// A stage without a tutorial or a scene, in the middle of the campaign.
constexpr int c_iArea = 2, c_iStage = 5;
constexpr int c_iWarmUpFrames = 60;
constexpr int c_iDrawnFrames = 60;

// Every player unit and mechanic, and the enemy's lines: mixed kinds, melee and ranged, on foot and on wheels.
constexpr int c_iFirstPlayerKind = 1031, c_iPlayerKinds = 33;
constexpr int c_iFirstEnemyKind = 1116, c_iEnemyKinds = 30;

// Where the fight is held: the middle of the field, both sides facing each other.
constexpr float c_fFightX = 800;
constexpr float c_fFrontGap = 60, c_fFrontDepth = 150;
constexpr float c_fNearZ = 260, c_fFarZ = 580;

void Declare(Flags& flags) {
    flags.Add(g_options);
    flags.Add("--frames", g_iMeasuredFrames, "Frames measured for each figure of the rules");
    flags.SetFooter(
        "A benchmark, not a test: it prints one JSON line of wall-clock figures in milliseconds and the peak "
        "resident memory in megabytes.");
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int CountCombatants(int group) {
    int count = 0;
    for (const CXModel* model : CXObjManager::Models(group)) {
        count += !model->IsDeActive() && model->m_iUnitClass != UnitClass::Building &&
                 model->m_iUnitClass != UnitClass::Ghost;
    }
    return count;
}

// Keeps each side at its number, sending a new fighter in for every one that fell.
class Crowd {
public:
    explicit Crowd(int size) : m_iSize(size), m_random(static_cast<std::uint32_t>(size)) {}

    int GetSent() const { return m_iNext; }

    void Refill() {
        for (const int side : {Side::Player, Side::Enemy}) {
            for (int missing = m_iSize / 2 - CountCombatants(side); missing > 0; --missing) Send(side);
        }
    }

private:
    void Send(int side) {
        const bool player = side == Side::Player;
        const int kind =
            player ? c_iFirstPlayerKind + m_iNext++ % c_iPlayerKinds : c_iFirstEnemyKind + m_iNext++ % c_iEnemyKinds;
        CXObj* fighter = CXCreateObj::Set(kind);
        if (!fighter) return;
        std::uniform_real_distribution<float> back(0, c_fFrontDepth), depth(c_fNearZ, c_fFarZ);
        const float x = player ? c_fFightX - c_fFrontGap - back(m_random) : c_fFightX + c_fFrontGap + back(m_random);
        fighter->m_vPos = {x, fighter->m_vPos.y, depth(m_random)};
        CXBalanceData::SetData(fighter);
    }

    int m_iSize;
    int m_iNext = 0;
    std::mt19937 m_random;
};

// Neither base may fall, or the fight would end.
void HoldBases() {
    for (const int side : {Side::Player, Side::Enemy}) {
        if (CXObj* base = CXGameManager::Get().GetBase(side)) base->m_fHP = base->m_fMaxHP;
    }
}

struct FrameTimes {
    double mean = 0;
    double p99 = 0;
};

// A line that shows the fight was one: how many stood on the field, and how many fell and were replaced.
void TellFight(int size, host::Drawing drawing, double standing, int fallen) {
    std::cout << fmt::format("fight of {}{}: {:.0f} on the field on average, {} fell and were replaced\n", size,
                             drawing == host::Drawing::Pixels ? " drawn" : "", standing, fallen);
}

FrameTimes MeasureFight(Driver& driver, int size, host::Drawing drawing, int frames) {
    driver.OpenBattle(c_iArea, c_iStage);
    // The battle makes its field, and the camera with it, in its first frame: moved any sooner, the camera stays at the
    // base and the fight is drawn off the screen.
    driver.Step();
    MoveCameraTo(c_fFightX);
    Crowd crowd(size);
    driver.m_eDrawing = host::Drawing::Off;
    for (int frame = 0; frame < c_iWarmUpFrames; ++frame) {
        HoldBases();
        crowd.Refill();
        driver.Step();
    }
    driver.m_eDrawing = drawing;
    std::vector<double> times;
    const int sentBefore = crowd.GetSent();
    double standing = 0;
    for (int frame = 0; frame < frames; ++frame) {
        HoldBases();
        crowd.Refill();
        const auto start = Clock::now();
        driver.Step();
        times.push_back(MillisecondsSince(start));
        standing += CountCombatants(Side::Player) + CountCombatants(Side::Enemy);
    }
    driver.m_eDrawing = host::Drawing::Off;
    TellFight(size, drawing, standing / frames, crowd.GetSent() - sentBefore);
    std::ranges::sort(times);
    const std::size_t p99 = std::min(times.size() - 1, times.size() * 99 / 100);
    return {std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()), times[p99]};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int Run() {
    // From the launch to the title's first drawn frame, every frame drawn by GL, as fast as the frames run: the logo's
    // own time on the screen is left out.
    const auto launch = Clock::now();
    DriverOptions options = g_options;
    options.drawing = host::Drawing::Pixels;
    Driver driver(options);
    driver.Until([] {
        return CXRenderEngine::IsView(ViewID::Title) && CXRenderEngine::GetView()->m_eState == ViewState::Running;
    });
    driver.Step();
    const double start = MillisecondsSince(launch);
    // Without GL the sheets are only measured, not decoded; the loading is then too cheap to tell anything.
    const bool drawn = !driver.Capture().rgba.empty();
    driver.m_eDrawing = host::Drawing::Off;

    const auto loading = Clock::now();
    driver.OpenBattle(c_iArea, c_iStage);
    const double battleLoad = MillisecondsSince(loading);

    const FrameTimes rules150 = MeasureFight(driver, 150, host::Drawing::Quads, g_iMeasuredFrames);
    const FrameTimes rules600 = MeasureFight(driver, 600, host::Drawing::Quads, g_iMeasuredFrames);
    const FrameTimes frame150 = drawn ? MeasureFight(driver, 150, host::Drawing::Pixels, c_iDrawnFrames) : FrameTimes{};

    std::cout << fmt::format(R"({{"rules_ms_150": {:.3f}, "rules_ms_150_p99": {:.3f}, "rules_ms_600": {:.3f}, )"
                             R"("frame_ms_150": {}, "start_ms": {:.1f}, "battle_load_ms": {}, "peak_mb": {:.1f}}})",
                             rules150.mean, rules150.p99, rules600.mean,
                             drawn ? fmt::format("{:.3f}", frame150.mean) : "null", start,
                             drawn ? fmt::format("{:.1f}", battleLoad) : "null", PeakMegabytes())
              << std::endl;
    return EXIT_SUCCESS;
}

const Command c_bench("bench", "Measure the rules, the drawing, the start and a battle's loading", Declare, Run);

}  // namespace
