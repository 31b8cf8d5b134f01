// All drawing: sprites, pictures and rectangles in design space (480 x 320, y down).
#pragma once

#include "frame/geometry/vectors.h"
#include "frame/render/render_desc.h"

class CXObj;

// The options of the short sprite draw: `CXRender2D::Draw(id, x, y, {.motion = 2, .scale = 0.5f})`.
struct SpriteStyle {
    int motion = 0;
    int frame = 0;
    bool mirror = false;
    float scale = 1;
    PVRTVec2 stretch = {1, 1};  // Multiplies the scale on each axis.
    PVRTVec3 angles;
    int blend = Blend::Normal;  // The blend override.
    int alpha = 255;
    PVRTVec3 colour = {1, 1, 1};
    bool project = false;
    float depth = 0;
    CXObj* costume = nullptr;
};

class CXRender2D {
public:
    static void Draw(int spriteID, float x, float y, const SpriteStyle& style = {});
    static void Draw(int spriteID, PVRTVec2 at, const SpriteStyle& style = {}) { Draw(spriteID, at.x, at.y, style); }
    static void Draw(const _tVXSPRITE* sprite, float x, float y, const SpriteStyle& style = {});

    // Angles are in degrees. An object is asked for its costume rules.
    static void DrawSpriteSDF(const _tVXSPRITE* sprite, PVRTVec3 position, PVRTVec3 angles, PVRTVec3 scale,
                              const XRenderDESC& desc, CXObj* object = nullptr);

    static void DrawTexture(const XQuad& quad, const VXSURFACEDESC& surface);
    static void DrawSprite(const _MyBitmap* bitmap, float x, float y, float w, float h, float sx, float sy, float sw,
                           float sh, const XRenderDESC* desc = nullptr, PVRTVec3 angles = {});
    static void DrawSpriteTetra(const _MyBitmap* bitmap, PVRTVec4 corners01, PVRTVec4 corners23, PVRTVec4 source,
                                bool project, float depth, int type);

    // Colours are 0 to 255 and types are those of Fill.
    static void DrawRect(float x, float y, float w, float h, PVRTVec3 rgb, int type);
    // Like DrawRect, but under the normal blend function whatever was drawn before.
    static void FillRect(float x, float y, float w, float h, PVRTVec3 rgb, int type);
    static void FillScreen(PVRTVec3 rgb, int type);
    static void DrawRectRound(float x, float y, float w, float h, PVRTVec3 rgb, int type, int rounding);
    static void DrawRectGradient(float x, float y, float w, float h, PVRTVec3 top, PVRTVec3 bottom, int type);

    // Lines and points leave no pixels; they only choose the blend function of the rectangles after them.
    static void DrawPoint(float x, float y, PVRTVec3 rgb, int type);
    static void DrawLine(float x1, float y1, float x2, float y2, PVRTVec3 rgb, int type);
    static void DrawRectLine(float x, float y, float w, float h, PVRTVec3 rgb, int type);
};
