// The timetables that open the story stages.
#pragma once

#include "frame/app/script_cursor.h"

namespace StageAction {
constexpr int Place = 0;   // create ID, x, y, z, whether it holds its place
constexpr int Launch = 1;  // skill, x, y, z, duration
}  // namespace StageAction

// Empty for a stage that opens with nothing.
Script FindStageScript(int area, int mini);
