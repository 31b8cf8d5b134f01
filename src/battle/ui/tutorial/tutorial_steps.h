// The screen takes no input during a tutorial, so a tap on a highlight does by hand what the tap would have done.
#pragma once

#include "battle/ui/tutorial/render_ui_script.h"

void OnMoveTutorial(Tutorial tutorial, int step);

// The steps on the mini map and in the shop.
void OnMoveShopTutorial(Tutorial tutorial, int step);
