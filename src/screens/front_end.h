// The small things that several front-end screens do alike.
#pragma once

#include "frame/audio/music_names.h"
#include "frame/input/button.h"
#include "frame/render/render_2d.h"

bool IsFadedIn();

// Starts the screen's music, loads the effects and applies the player's sound switches.
void StartMusic(ViewMusic music);
// The projection of the maps and the story pictures, which zoom about the top centre of the screen.
void UseMapProjection();

// Whether the button fired. It clicks whenever it is let go, inside or not.
bool UpdateWithClick(Button& button, const TouchArea& area, const char* click);

// How far a finger on a map drags it in this frame.
PVRTVec3 GetDragStep(const XTouchControl& touch);
// Moves a map's view a share of the way to its target, and answers whether it is as good as there.
bool EaseView(PVRTVec3& offset, PVRTVec3 target, float rate);
// One frame of the glide that centres a newly chosen place. The counter is 0 when no glide runs.
void Recentre(int& counter, PVRTVec3& offset, PVRTVec3 target);

// The frame that a looping motion shows after so many ticks, each frame held for extraTicks longer than its own.
int GetLoopFrame(int spriteID, int motion, int ticks, int extraTicks = 0);
// The frame, or the motion's last one once it has run out.
int GetHeldFrame(int spriteID, int motion, int frame);

// An area of "worldmap_icons". The costume rules hide the mark of victory on one that is not yet conquered.
void DrawAreaIcon(int spriteID, PVRTVec2 at, SpriteStyle style, bool conquered);
// The style in a shade from black (0) to its own colours (255).
SpriteStyle Shaded(SpriteStyle style, float shade);
