// Where the frame reaches up to the screens and to the panels that all of them share.
#pragma once

#include <memory>

#include "frame/app/view_entry.h"

std::unique_ptr<CXViewEntry> MakeView(ViewID id);

// The message box and the options panel.
void CreateSharedPanels();
void DestroySharedPanels();

// The shop's back button returns to this screen.
void RememberLeftView(ViewID id);

void ClearServerData();
