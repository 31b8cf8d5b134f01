// Makes icons and files them into the loadout panel's lists.
#pragma once

#include <memory>

#include "battle/ui/loadout/equip_icon.h"

class CXCreateEquipIcon {
public:
    // The shop's icon of an item or a row label, in its owned list; null for any other number.
    static CXEquipIcon* Set(int number);
    // An icon on the list's sheet, at the end of that list; the caller gives it its numbers and its picture.
    static CXEquipIcon& Set(EquipList list);
    // The enabled icon of a unit, mechanic, hero or skill, at the end of its equipped list; null for other create IDs.
    static CXEquipIcon* SetEquipped(int createID);

    // Gives an icon the face of a unit, mechanic, hero or skill.
    static void SetFace(CXEquipIcon& icon, int number);

    // An item for a building's queue, which belongs to no list.
    static std::unique_ptr<CXEquipIcon> MakeQueueItem(int createID, int side, const XAbilityIconEquipList* cost);
};
