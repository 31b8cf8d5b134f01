// Paying with the gold of the current save slot.
#pragma once

#include <string>

#include "battle/ui/panels/pop_up.h"

// Opens a yes-or-no box with the price on a line of its own beneath the question.
void AskToPay(PopUpID id, const char* title, const std::string& question, int price);

// Takes the gold, or offers the gold packs and answers false. The caller writes the stage file.
bool PayGold(int price);
