// Throws random touches, drags, two fingers, backgrounding and purchase reports at the running game, and watches for
// what must never happen: a position or hit points that are not finite, a save word out of range, a screen that can no
// longer be left.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

#include "frame/app/view_entry.h"
#include "frame/geometry/vectors.h"
#include "playtest/campaign/save_fixtures.h"

class CXViewEntry;
class Driver;
struct DriverOptions;

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : m_driver(driver), m_random(seed) {}

    // Plays until the frame count; answers what went wrong, if anything did.
    std::optional<std::string> Play(long untilFrame);

    // How often each screen was reached, by view id.
    const std::map<int, long>& GetVisits() const { return m_visits; }
    long GetEvents() const { return m_iEvents; }

private:
    void Act();
    PVRTVec2 AnyPoint();
    void Run(int frames);
    std::optional<std::string> Check();

    Driver& m_driver;
    std::mt19937 m_random;
    std::optional<std::string> m_fault;
    std::map<int, long> m_visits;
    const CXViewEntry* m_pView = nullptr;
    ViewState m_eViewState = ViewState::Loading;
    long m_iViewSince = 0;
    long m_iWaitingSince = -1;
    long m_iEvents = 0;
};

struct MonkeyReport {
    std::optional<std::string> fault;
    SaveFixture save = SaveFixture::Fresh;  // where the fault came
    long frame = 0;                         // of that save's run
    long frames = 0;
    long events = 0;
    std::map<int, long> visits;
};

// Plays the frames from each of the four starting saves in turn, a share each, and stops at the first fault. With a
// picture name, the screen of a fault is kept there.
MonkeyReport RunMonkey(const DriverOptions& options, long frames, const std::string& picture = {});
