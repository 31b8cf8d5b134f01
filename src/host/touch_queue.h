// Turns pointer events, which come at any rate, into touches that a game polling once a frame cannot miss.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "host/host.h"

namespace host {

class TouchQueue {
public:
    void Press(int id, Point position);
    void Move(int id, Point position);
    void Release(int id, Point position);
    // Lets go of every pointer that is down, where it is.
    void CancelAll();

    // At most one touch for each pointer; the rest wait for later frames.
    std::vector<Touch> TakeFrame();
    bool IsEmpty() const { return m_listPending.empty(); }

private:
    struct Pointer {
        Point reported;
        bool dragging = false;
    };

    void End(int id, Point position, TouchPhase phase);

    std::map<int, Pointer> m_pointers;
    std::deque<Touch> m_listPending;
};

}  // namespace host
