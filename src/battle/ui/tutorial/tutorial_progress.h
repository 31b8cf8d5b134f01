// Which tutorials the current save slot has seen, and which one is due.
#pragma once

#include <optional>

#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/view_id.h"

// Reads the stage and tutorial files.
std::optional<Tutorial> ChooseTutorial(ViewID view);

// The boss's scene is not recorded.
bool IsTutorialDone(Tutorial tutorial);
void MarkTutorialDone(Tutorial tutorial);
