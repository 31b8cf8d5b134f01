// A sprite in memory: a sheet cut into parts, which are arranged into frames, which make up motions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

// A loaded picture. Its size is in texels.
struct _MyBitmap {
    float width = 0, height = 0;
    std::unique_ptr<host::Texture> texture;
};

struct _tVXSPRITEPART {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int offsetX = 0, offsetY = 0;
    int rotation = 0;
    int topShear = 0;
    bool flipVertical = false, flipHorizontal = false;
    int blendCode = 0;
    int scaleDelta = 0;  // Percent.
};

struct _tVXSPRITEFRAME {
    bool mirror = false;
    int rotation = 0;
    int shear = 0;
    int offsetX = 0, offsetY = 0;
    int scaleDelta = 0;  // Percent.
    int attackLeft = 0, attackTop = 0, attackRight = 0, attackBottom = 0;
    std::vector<_tVXSPRITEPART> parts;
};

struct _tVXSPRITEMOTION {
    int ticksPerFrame = 0;
    std::vector<_tVXSPRITEFRAME> frames;
};

struct _tVXSPRITE {
    int id = 0;
    std::string name;
    std::vector<_tVXSPRITEMOTION> motions;
    _MyBitmap* bitmap = nullptr;
    int scalePercent = 0;
    bool drawable = false;

    // A motion or frame that the sprite lacks is null, and has no frames and no ticks.
    const _tVXSPRITEMOTION* FindMotion(int motion) const {
        return motion >= 0 && motion < GetMotionCount() ? &motions[motion] : nullptr;
    }
    const _tVXSPRITEFRAME* FindFrame(int motion, int frame) const {
        return frame >= 0 && frame < GetFrameCount(motion) ? &motions[motion].frames[frame] : nullptr;
    }
    int GetMotionCount() const { return static_cast<int>(motions.size()); }
    int GetFrameCount(int motion) const {
        return FindMotion(motion) ? static_cast<int>(motions[motion].frames.size()) : 0;
    }
    int GetTicksPerFrame(int motion) const { return FindMotion(motion) ? motions[motion].ticksPerFrame : 0; }
};
