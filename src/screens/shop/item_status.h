// The figures that the shop shows for an item.
#pragma once

#include <string>

struct ItemStatus {
    float attack = 0, hitPoints = 0, range = 0, speed = 0;
};

// As the current save slot owns it: a hero's upgrade and level count, and so does a skill's level.
ItemStatus GetItemStatus(int number);

// "G: 3,000" for a unit or a mechanic; empty for one that is free.
std::string GetPriceText(int number);
