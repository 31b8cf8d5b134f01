// Starts the game's services and owns the running screen.
#pragma once

#include <memory>

#include "frame/app/view_entry.h"

class CXRenderEngine {
public:
    static void Initialize();
    static void Release();

    // Replaces the running screen at once. Screens leave through RequestView, which fades out first.
    static void NewView(ViewID id);
    static void SetView(std::unique_ptr<CXViewEntry> view) { m_pView = std::move(view); }
    static CXViewEntry* GetView() { return m_pView.get(); }

    static void RequestView(ViewID id) { m_pView->m_eNextView = id; }
    static bool IsLeaving() { return m_pView && m_pView->IsLeaving(); }
    static bool IsView(ViewID id) { return m_pView && m_pView->m_eViewID == id; }

private:
    static inline std::unique_ptr<CXViewEntry> m_pView;
};
