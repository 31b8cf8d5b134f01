// Runs an application in a window, with the mouse and fingers for touches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/host.h"

namespace host {

// The "assets" folder beside the program, and the player's own data folder.
std::string DefaultAssetDir();
std::string DefaultSaveDir();

// Returns the process's exit code once the window is closed, or at once when the game cannot run here.
int RunDesktop(const Settings& settings, bool fullscreen, const std::function<std::unique_ptr<Application>()>& make);

bool IsDesktop();

// Any thread may ask for a message box, but only the frame thread may show one.
void ShowPendingBoxes();

}  // namespace host
