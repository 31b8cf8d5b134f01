// Which sheet stands behind each of the battle's sprite ids, and in which step it is loaded.
#pragma once

#include <string>

// Registers one step's sheets for the stage being fought. False once the step is past the last.
bool LoadBattleSheets(int step);

// Tells the panels that other screens share which ids their sheets have here.
void HandOverBattleSheets();

// The sheet that the battle loads under this id, whether or not it exists; empty for an id that it names by the stage
// or does not load.
std::string GetBattleSheetName(int spriteID);
