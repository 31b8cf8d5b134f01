// The player's only way to act: touches, no more than a finger could make, at most five a second.
#pragma once

#include "frame/geometry/vectors.h"

class Driver;

class Hand {
public:
    // Fifty frames a second, so a touch may begin every tenth frame.
    static constexpr int c_iFramesBetweenTouches = 10;

    explicit Hand(Driver& driver) : m_driver(driver) {}

    // Each waits first until the next touch is allowed.
    void Tap(PVRTVec2 at);
    void Drag(PVRTVec2 from, PVRTVec2 to);
    // Runs frames without touching.
    void Wait(int frames);

    // Whether a touch may begin now. A player who looks before he waits touches what has moved since.
    bool IsReady() const;

    long GetTouches() const { return m_iTouches; }
    Driver& GetDriver() { return m_driver; }

private:
    void WaitForTurn();

    Driver& m_driver;
    long m_iNextTouchFrame = 0;
    long m_iTouches = 0;
};
