// The timer that most battle rules use: 0 at rest, started at 1, grown each tick and back at rest past its limit.
#pragma once

class CountUpTimer {
public:
    // Starts from the beginning, also when already running.
    void Start() { m_iCount = 1; }
    void StartIfIdle() {
        if (!IsRunning()) Start();
    }
    void Stop() { m_iCount = 0; }

    bool IsRunning() const { return m_iCount != 0; }
    bool IsJustStarted() const { return m_iCount == 1; }
    int Count() const { return m_iCount; }

    // One tick of a timer that has no limit.
    void Advance() {
        if (IsRunning()) ++m_iCount;
    }
    // Counts the ticks of a condition that holds: 1 on its first tick, 2 on its second, and so on.
    void StartOrAdvance() {
        if (IsRunning()) {
            ++m_iCount;
        } else {
            Start();
        }
    }
    // One tick; true on the tick that carries the timer past its limit and so stops it.
    bool Advance(int limit) {
        if (!IsRunning() || ++m_iCount <= limit) return false;
        Stop();
        return true;
    }

private:
    int m_iCount = 0;
};
