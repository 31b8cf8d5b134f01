/*
 * Draws textured quads and plain rectangles through the host. Callers work in design space; each
 * corner is converted to the host's space just before it is handed over. Sprites are built as
 * quads, turned, projected if asked, and then all pass through DrawTexture(), which picks the
 * blend function and the colour from one blend type. Rectangles take their colour from a fill type
 * instead. The host keeps the blend function between calls, so the order of drawing matters for
 * whatever does not set its own.
 */
#include "frame/render/render_2d.h"

#include "frame/render/device_rendering.h"
#include "frame/render/quad.h"
#include "frame/sprite/sprite.h"
#include "host/host.h"

namespace {

float ToUnit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Types from Clear to Opaque form a linear scale: Clear gives 0, the midpoint 0.5 and Opaque 1.
// Types outside the scale are clamped to its ends.
float GetOpacity(int type) {
    return ToUnit((static_cast<float>(type) - Blend::Clear) / (Blend::Opaque - Blend::Clear));
}

host::Blend GetBlendFunction(int type) {
    if (type == Blend::Glow) return host::Blend::Glow;
    return type == Blend::Additive ? host::Blend::Add : host::Blend::Over;
}

// Textures are premultiplied, so fading scales the colour along with the alpha.
host::Colour Faded(PVRTVec3 colour, float opacity) {
    return {ToUnit(colour.x) * opacity, ToUnit(colour.y) * opacity, ToUnit(colour.z) * opacity, opacity};
}

host::Colour GetSurfaceColour(const VXSURFACEDESC& surface) {
    if (surface.type < Blend::Additive) return {};
    // From Clear upwards the type itself carries the opacity, and the surface's alpha and colour
    // are ignored. Below that the alpha counts, from 0 to 255, and the colour for Tinted alone.
    if (surface.type >= Blend::Clear) return Faded({1, 1, 1}, GetOpacity(surface.type));

    const float alpha = ToUnit(static_cast<float>(surface.alpha) / 255);
    return Faded(surface.type == Blend::Tinted ? surface.colour : PVRTVec3{1, 1, 1}, alpha);
}

// The components of rgb run from 0 to 255, unlike a surface's colour, which runs from 0 to 1.
// HalfGrey and White ignore rgb.
host::Colour GetFillColour(PVRTVec3 rgb, int type) {
    if (type == Fill::HalfGrey) return {0.5f, 0.5f, 0.5f, 0.5f};
    if (type == Fill::White) return {};
    return {rgb.x / 255, rgb.y / 255, rgb.z / 255, type == Fill::Solid ? 1 : GetOpacity(type)};
}

host::Point ToHost(float x, float y) {
    CXDeviceRendering::OnLandScape(x, y);
    return {x, y};
}

}  // namespace

void CXRender2D::DrawTexture(const XQuad& quad, const VXSURFACEDESC& surface) {
    const _MyBitmap* bitmap = surface.bitmap;
    if (!bitmap || !host::IsDrawing()) return;

    // Sampling a texel inside the cut keeps its neighbours on the sheet out; the raised top edge hides seams.
    const auto vertex = [&](const tpoint& corner, float insetU, float insetV, float rise) {
        // With the inset of 1, a cut from u = 10 to 30 is sampled from 11 to 29, then divided by
        // the sheet's width to give a fraction.
        const host::Point at = ToHost(corner.x, corner.y - rise);
        return host::Vertex{at.x, at.y, (corner.u + insetU) / bitmap->width, (corner.v + insetV) / bitmap->height};
    };
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = quad;
    // The host takes a strip, with both bottom corners before both top ones, whereas an XQuad runs
    // round the edge from the top left. Swapping entries would cross the picture over.
    const host::Quad strip = {vertex(bottomLeft, 1, -1, 0), vertex(bottomRight, -1, -1, 0), vertex(topLeft, 1, 1, 1),
                              vertex(topRight, -1, 1, 1)};

    host::SetBlend(GetBlendFunction(surface.type));
    host::DrawQuad(*bitmap->texture, strip, GetSurfaceColour(surface));
}

void CXRender2D::DrawSprite(const _MyBitmap* bitmap, float x, float y, float w, float h, float sx, float sy, float sw,
                            float sh, const XRenderDESC* desc, PVRTVec3 angles) {
    if (!bitmap || !host::IsDrawing()) return;

    // The cut is clipped to the sheet but the screen rectangle is not, so what remains of the cut
    // is stretched over the full size.
    XQuad quad = MakeQuad({x, y, x + w, y + h}, {std::max(sx, 0.0f), std::max(sy, 0.0f),
                                                 std::min(sx + sw, bitmap->width), std::min(sy + sh, bitmap->height)});
    // Angles are in degrees. The turn is about the sprite's own centre and comes before the
    // projection, so perspective acts on the turned shape. The y angle is not used.
    TurnQuad(quad, {x + w / 2, y + h / 2}, Turn::FromDegrees(angles.z), Turn::FromDegrees(angles.x), {});
    // The depth travels in the z of the description's colour.
    if (desc && desc->project) CXGeometry::Project(quad, desc->colour.z);
    DrawTexture(quad, {.type = desc ? desc->blendOverride : Blend::Normal, .bitmap = bitmap});
}

void CXRender2D::DrawSpriteTetra(const _MyBitmap* bitmap, PVRTVec4 corners01, PVRTVec4 corners23, PVRTVec4 source,
                                 bool project, float depth, int type) {
    const float right = source.x + source.z;
    const float bottom = source.y + source.w;
    // The corners must come in the order top left, bottom left, bottom right, top right, two to a
    // vector, to match their texture corners.
    XQuad quad = {{{corners01.x, corners01.y, 0, source.x, source.y},
                   {corners01.z, corners01.w, 0, source.x, bottom},
                   {corners23.x, corners23.y, 0, right, bottom},
                   {corners23.z, corners23.w, 0, right, source.y}}};
    if (project) CXGeometry::Project(quad, depth);
    DrawTexture(quad, {.type = type, .bitmap = bitmap});
}

// Leaves the blend function as the last draw set it; FillRect() is the variant that sets it first.
void CXRender2D::DrawRect(float x, float y, float w, float h, PVRTVec3 rgb, int type) {
    if (host::IsDrawing()) host::DrawSolidRect(ToHost(x, y), ToHost(x + w, y + h), GetFillColour(rgb, type));
}

void CXRender2D::FillRect(float x, float y, float w, float h, PVRTVec3 rgb, int type) {
    // After an additive sprite a black veil would darken nothing.
    host::SetBlend(host::Blend::Over);
    DrawRect(x, y, w, h, rgb, type);
}

void CXRender2D::FillScreen(PVRTVec3 rgb, int type) {
    FillRect(0, 0, c_fScreenWidth, c_fScreenHeight, rgb, type);
}

void CXRender2D::DrawRectRound(float x, float y, float w, float h, PVRTVec3 rgb, int type, int rounding) {
    // Steps the corners with overlapping rectangles. A rounding of 2 uses insets (0, 2), (1, 1)
    // and (2, 0); a rounding of 0 draws one plain rectangle.
    for (int i = 0; i <= rounding; ++i) {
        const auto insetX = static_cast<float>(i);
        const auto insetY = static_cast<float>(rounding - i);
        DrawRect(x + insetX, y + insetY, w - 2 * insetX, h - 2 * insetY, rgb, type);
    }
}

void CXRender2D::DrawRectGradient(float x, float y, float w, float h, PVRTVec3 top, PVRTVec3 bottom, int type) {
    // Draws strips one unit high. With h = 4 the mix is 0, 0.25, 0.5 and 0.75, so the last row
    // stops short of the bottom colour. A height of 0 draws nothing.
    for (float row = 0; row < h; ++row) DrawRect(x, y + row, w, 1, top + (bottom - top) * (row / h), type);
}

void CXRender2D::DrawLine(float, float, float, float, PVRTVec3, int type) {
    host::SetBlend(type == Blend::Additive ? host::Blend::Add : host::Blend::Over);
}

void CXRender2D::DrawPoint(float x, float y, PVRTVec3 rgb, int type) {
    DrawLine(x, y, x, y, rgb, type);
}

void CXRender2D::DrawRectLine(float x, float y, float w, float h, PVRTVec3 rgb, int type) {
    DrawLine(x, y, x + w, y, rgb, type);
    DrawLine(x + w, y, x + w, y + h, rgb, type);
    DrawLine(x + w, y + h, x, y + h, rgb, type);
    DrawLine(x, y + h, x, y, rgb, type);
}
