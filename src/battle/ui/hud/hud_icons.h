// What the production bar and the skill bar do alike with their icons.
#pragma once

#include "battle/ui/loadout/equip_icon.h"

// The HUD's lists live in the loadout panel.
EquipIcons& GetIcons(EquipList list);

bool IsIconAt(const CXEquipIcon& icon, float size, PVRTVec2 touch);

// One frame of a hero's or a skill's cool-down.
void CoolDown(CXEquipIcon& icon);

// The plate under an icon. It flashes as a cool-down ends.
void DrawIconButton(const CXEquipIcon& icon, PVRTVec2 corner, float scale, bool pressed);
// The shade that sinks down a cooling icon.
void DrawCoolingShade(const CXEquipIcon& icon, PVRTVec2 corner, PVRTVec2 size, int fill);
