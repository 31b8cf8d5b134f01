// The scripts and texts of the tutorials and scripted scenes.
#pragma once

#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/script_cursor.h"

// Rectangles are given by centre and size.
namespace TutorialOp {
constexpr int Focus = 1;      // x, y, z
constexpr int Highlight = 2;  // x, y, width, height, step, text x, text y
constexpr int Arrow = 3;      // x, y, motion
constexpr int Window = 5;     // x, y, width, height
constexpr int Wait = 7;
constexpr int End = 8;
constexpr int Text = 9;     // step, x, y
constexpr int Actor = 11;   // create ID, x, y, z, motion, airborne
constexpr int Effect = 12;  // create ID, x, y, z, mirrored
}  // namespace TutorialOp

Script GetTutorialScript(Tutorial tutorial);

// Null for a step that has no text.
const char* FindStepText(Tutorial tutorial, int step);
