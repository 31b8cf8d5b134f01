// The loadout of the current save slot as create IDs, whichever way the file stores each kind. 0 is an empty place.
#pragma once

#include "battle/ui/loadout/catalogue.h"
#include "frame/save/save_records.h"

// A word that names no item of the tab reads as empty.
Loadout LoadLoadout(ShopTab tab);
void StoreLoadout(ShopTab tab, const Loadout& createIDs);
