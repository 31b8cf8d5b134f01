/*
 * Paces touches by running the game until the next one is due.
 */
#include "playtest/campaign/hand.h"

#include "playtest/driver.h"

void Hand::WaitForTurn() {
    const long now = m_driver.GetFrameCount();
    if (now < m_iNextTouchFrame) m_driver.Step(static_cast<int>(m_iNextTouchFrame - now));
    // Idle time earns no burst: a touch at frame 107 allows the next from 117.
    m_iNextTouchFrame = m_driver.GetFrameCount() + c_iFramesBetweenTouches;
    ++m_iTouches;
}

bool Hand::IsReady() const {
    return m_driver.GetFrameCount() >= m_iNextTouchFrame;
}

void Hand::Tap(PVRTVec2 at) {
    WaitForTurn();
    m_driver.Tap(at);
}

void Hand::Drag(PVRTVec2 from, PVRTVec2 to) {
    WaitForTurn();
    m_driver.Drag(from, to);
}

void Hand::Wait(int frames) {
    // Frames run here also count toward the pause between touches.
    m_driver.Step(frames);
}
