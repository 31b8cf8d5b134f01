// Glyph sheets: white letters with a dark outline, in the fixed cells that the game's fonts expect.
#pragma once

#include "picture/description.h"
#include "picture/sheet.h"

void PaintFont(Sheet& sheet, const Settings& font);
