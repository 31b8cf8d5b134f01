// The heroes and zombies that play the scripted scenes. They exist only for as long as their scene.
#pragma once

#include "frame/geometry/vectors.h"

void CreateActor(int createID, PVRTVec3 position, int motion, bool airborne);
void CreateSceneEffect(int createID, PVRTVec3 position, bool mirrored);

// The crowd that Ferrondo drops in on.
void CreateZombieBlock();
// The crowd that closes in before Korvath arrives, one zombie to a tick.
void CreateZombieRing(int tick);

// Removes the actors with their effects, and brings the camera home.
void ClearScene();
