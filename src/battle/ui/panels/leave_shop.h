// The shop's back button.
#pragma once

// Saves the loadout and leaves, unless the player owns a kind of item and has none of it equipped.
void TryToLeaveShop();
