// The scripted effects' steps for one tick, which CXFx picks by create ID.
#pragma once

class CXFx;

// The skills (effect_strikes.cpp)
void StepNuclearStrike(CXFx& target);
void StepMissile(CXFx& missile);
void StepBomber(CXFx& bomber);
void StepHelicopter(CXFx& helicopter);

// The enemy's vehicles (effect_scenes.cpp)
void StepZeroArrival(CXFx& arrival);
void StepZeroAfterimage(CXFx& image);
void StepZeroEscape(CXFx& vehicle);
void StepZeroTankEscape(CXFx& tank);
void DragCameraAlong(const CXFx& vehicle);
void StepAmbulance(const CXFx& ambulance);
void StepTransport(const CXFx& transport);
void StepUfo(CXFx& ufo);
