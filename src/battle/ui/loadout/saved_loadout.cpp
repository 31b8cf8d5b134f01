/*
 * Translates between the words kept in the save slot and create IDs. Loading changes a copy, while
 * storing changes the slot's record in memory.
 */
#include "battle/ui/loadout/saved_loadout.h"

#include "frame/save/save_files.h"

namespace {

Loadout& GetWords(ShopTab tab) {
    TSaveStage& save = CXFileStageSystems::CurSlot();
    switch (tab) {
    case ShopTab::Units: return save.equippedUnits;
    case ShopTab::Mechanics: return save.equippedMechanics;
    case ShopTab::Heroes: return save.equippedHeroes;
    default: return save.equippedSkills;
    }
}

bool IsStoredByNumber(ShopTab tab) {
    return tab == ShopTab::Units || tab == ShopTab::Mechanics;
}

}  // namespace

Loadout LoadLoadout(ShopTab tab) {
    Loadout loadout = GetWords(tab);
    for (int& word : loadout) {
        if (IsStoredByNumber(tab)) word = Catalogue::ToCreateID(word);
        // Runs after the conversion, so both kinds of word are tested as create IDs.
        if (Catalogue::TabOf(Catalogue::FromCreateID(word)) != tab) word = 0;
    }
    return loadout;
}

void StoreLoadout(ShopTab tab, const Loadout& createIDs) {
    // Refers to the record itself, so the loop below converts the stored words in place.
    Loadout& words = GetWords(tab) = createIDs;
    if (!IsStoredByNumber(tab)) return;
    for (int& word : words) word = Catalogue::FromCreateID(word);
}
