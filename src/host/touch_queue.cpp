/*
 * Queues presses, moves and releases as they arrive and hands them out frame by frame. The map
 * holds the pointers that are down, with the position last reported for each; the queue holds
 * touches not yet taken. TakeFrame gives each pointer's oldest touch and leaves its later ones in
 * order, so a press and release between two frames come out as Began in one frame and Ended in the
 * next.
 */
#include "host/touch_queue.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A hand that clicks always trembles a little; that is no drag.
constexpr float c_fSlop = 3;

}  // namespace

void TouchQueue::Press(int id, Point position) {
    // A second press of a pointer that is already down is ignored.
    if (!m_pointers.try_emplace(id, Pointer{position}).second) return;
    m_listPending.push_back({TouchPhase::Began, id, position, position});
}

void TouchQueue::Move(int id, Point position) {
    const auto found = m_pointers.find(id);
    if (found == m_pointers.end()) return;

    Pointer& pointer = found->second;
    const float distance = std::hypot(position.x - pointer.reported.x, position.y - pointer.reported.y);
    // From a press at x = 10, a move to 12 is dropped, and one to 14 starts the drag. After that,
    // every real change of position counts.
    if (distance <= (pointer.dragging ? 0 : c_fSlop)) return;

    const auto last =
        std::find_if(m_listPending.rbegin(), m_listPending.rend(), [id](const Touch& touch) { return touch.id == id; });
    if (last != m_listPending.rend() && last->phase == TouchPhase::Moved) {
        // Only the end of the waiting move changes. If 10 to 14 is still queued, a move to 15
        // makes it 10 to 15, and no distance is lost.
        last->position = position;
    } else {
        m_listPending.push_back({TouchPhase::Moved, id, position, pointer.reported});
    }
    pointer = {position, true};
}

void TouchQueue::Release(int id, Point position) {
    End(id, position, TouchPhase::Ended);
}

void TouchQueue::CancelAll() {
    while (!m_pointers.empty()) {
        // The pair is copied, because End takes the entry out of the map.
        const auto [id, pointer] = *m_pointers.begin();
        End(id, pointer.reported, TouchPhase::Cancelled);
    }
}

void TouchQueue::End(int id, Point position, TouchPhase phase) {
    // A pointer that is not down gives an empty node, so a stray release adds nothing.
    if (const auto pointer = m_pointers.extract(id)) {
        m_listPending.push_back({phase, id, position, pointer.mapped().reported});
    }
}

std::vector<Touch> TouchQueue::TakeFrame() {
    std::vector<Touch> frame;
    for (auto touch = m_listPending.begin(); touch != m_listPending.end();) {
        if (std::ranges::find(frame, touch->id, &Touch::id) != frame.end()) {
            ++touch;
            continue;
        }
        frame.push_back(*touch);
        touch = m_listPending.erase(touch);
    }
    return frame;
}

}  // namespace host
