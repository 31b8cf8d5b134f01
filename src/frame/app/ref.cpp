/*
 * Keeps, for each object, a doubly linked list of the links that point at it, so that its
 * destructor can set them all to null.
 */
#include "frame/app/ref.h"

Referable::~Referable() {
    while (m_pFirstRef) m_pFirstRef->PointAt(nullptr);
}

void RefLink::PointAt(Referable* target) {
    if (target == m_pTarget) return;

    // The first link has no predecessor, so the object's own head pointer moves on instead. This
    // is also what ends the loop in the destructor.
    if (m_pTarget) {
        (m_pPrevious ? m_pPrevious->m_pNext : m_pTarget->m_pFirstRef) = m_pNext;
        if (m_pNext) m_pNext->m_pPrevious = m_pPrevious;
    }

    m_pTarget = target;
    m_pPrevious = nullptr;
    m_pNext = target ? target->m_pFirstRef : nullptr;
    if (m_pNext) m_pNext->m_pPrevious = this;
    if (target) target->m_pFirstRef = this;
}
