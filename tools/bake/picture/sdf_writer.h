// Writes a packed sheet's motions as the sprite description file that the game loads.
#pragma once

#include "picture/sheet.h"

// A part in the whole numbers that the file holds.
struct PartRecord {
    Rect source;
    int offsetX = 0, offsetY = 0;
    int rotation = 0;
    int scalePercent = 100;
};

PartRecord MakePartRecord(const Sheet& sheet, const Part& part);
std::string EncodeSdf(const Sheet& sheet);
