// Draws one frame of a sprite, a quad for each part.
#include <array>

#include "frame/render/costume.h"
#include "frame/render/quad.h"
#include "frame/render/render_2d.h"
#include "frame/sprite/missing_frames.h"
#include "frame/sprite/sprite_store.h"
#include "host/host.h"

namespace {

// The mark of a part left without a blend of its own; the sprite reader turns it into 0 already.
constexpr int c_iPlainBlendCode = 10000;

// A code that names no blend type keeps that of the part before.
int GetPartBlend(int code, int previous) {
    if (code == 0 || code == c_iPlainBlendCode) return Blend::Normal;
    if (code == 1) return Blend::Glow;
    if (code >= 2000 && code < 3000) return Blend::Opacity(code - 2000);
    if (code >= 3000 && code < 4000) return Blend::Additive;
    return previous;
}

// Parts turn by whole degrees, the same few over and over, so their sines and cosines are worked out once. Any other
// angle is worked out as it comes; either way the turn is the same to the bit.
Turn TurnByDegrees(float degrees) {
    constexpr int c_iWholeTurn = 360;
    static const auto c_turns = [] {
        std::array<Turn, 2 * c_iWholeTurn + 1> turns;
        for (int i = 0; i < std::ssize(turns); ++i) turns[i] = Turn::FromDegrees(static_cast<float>(i - c_iWholeTurn));
        return turns;
    }();
    if (!(degrees >= -c_iWholeTurn && degrees <= c_iWholeTurn)) return Turn::FromDegrees(degrees);
    const int whole = static_cast<int>(degrees);
    if (static_cast<float>(whole) != degrees) return Turn::FromDegrees(degrees);
    return c_turns[static_cast<std::size_t>(whole + c_iWholeTurn)];
}

float GrowthOf(int deltaPercent) {
    return (static_cast<float>(deltaPercent) + 100) / 100;
}

// Places the parts of one frame, with all that they have in common worked out once.
class FramePlacer {
public:
    FramePlacer(const _tVXSPRITEFRAME& frame, PVRTVec3 position, PVRTVec3 angles, PVRTVec3 scale, bool mirror)
        : m_frame(frame),
          m_vPosition(position),
          m_vScale{scale.x, scale.y},
          m_bMirrored(mirror != frame.mirror),
          m_fRotation(angles.z + static_cast<float>(frame.rotation)),
          m_aboutX(TurnByDegrees(angles.x)),
          m_aboutY(TurnByDegrees(angles.y)),
          m_anchorAboutY(m_bMirrored ? Turn{-m_aboutY.sin, -m_aboutY.cos} : m_aboutY) {}

    // A tilt moves the depth, and the next part starts from there.
    float GetDepth() const { return m_vPosition.z; }

    XQuad Place(const _tVXSPRITEPART& part) {
        const Edges cut{static_cast<float>(part.x0), static_cast<float>(part.y0), static_cast<float>(part.x1),
                        static_cast<float>(part.y1)};
        const PVRTVec2 size = GetSize(part, cut);
        const float degrees = m_fRotation + static_cast<float>(part.rotation);
        const Turn rotation = TurnByDegrees(m_bMirrored ? -degrees : degrees);
        const PVRTVec2 corner = PlaceCorner(part, size, rotation);

        Edges screen{corner.x, corner.y, corner.x + size.x, corner.y + size.y};
        if (m_bMirrored != part.flipHorizontal) std::swap(screen.left, screen.right);
        if (part.flipVertical) std::swap(screen.top, screen.bottom);

        XQuad quad = MakeQuad(screen, cut);
        const float shear = GetShear(part, cut.bottom - cut.top);
        quad.front().x += shear;
        quad.back().x += shear;
        TurnQuad(quad, corner + size / 2, rotation, m_aboutX, m_aboutY);
        return quad;
    }

private:
    PVRTVec2 Scaled(int x, int y) const {
        return {static_cast<float>(x) * m_vScale.x, static_cast<float>(y) * m_vScale.y};
    }

    PVRTVec2 GetSize(const _tVXSPRITEPART& part, Edges cut) const {
        PVRTVec2 size{(cut.right - cut.left) * m_vScale.x, (cut.bottom - cut.top) * m_vScale.y};
        if (part.scaleDelta != 0) size *= GrowthOf(part.scaleDelta);
        if (m_frame.scaleDelta != 0) size *= GrowthOf(m_frame.scaleDelta);
        return size;
    }

    // Turning the corner about the position less half the part's size turns the part's centre about the position.
    PVRTVec2 PlaceCorner(const _tVXSPRITEPART& part, PVRTVec2 size, Turn rotation) {
        const PVRTVec2 offset = Scaled(part.offsetX, part.offsetY);
        PVRTVec3 anchor = m_vPosition + PVRTVec3{offset.x, offset.y, 0};
        const PVRTVec3 pivot = m_vPosition - PVRTVec3{size.x / 2, size.y / 2, 0};
        CXGeometry::Rotate(anchor, pivot, m_aboutX, m_anchorAboutY, rotation);
        m_vPosition.z = anchor.z;

        const PVRTVec2 shift = Scaled(m_frame.offsetX, m_frame.offsetY);
        return {m_bMirrored ? anchor.x - shift.x : anchor.x + shift.x, anchor.y + shift.y};
    }

    float GetShear(const _tVXSPRITEPART& part, float cutHeight) const {
        float shear = static_cast<float>(part.topShear) * m_vScale.x;
        if (m_frame.shear != 0 && cutHeight != 0) {
            const float frameShear = static_cast<float>(m_frame.shear) * m_vScale.x;
            shear += std::abs(static_cast<float>(part.offsetY)) * frameShear / cutHeight / cutHeight;
        }
        return m_bMirrored ? -shear : shear;
    }

    const _tVXSPRITEFRAME& m_frame;
    PVRTVec3 m_vPosition;
    PVRTVec2 m_vScale;
    bool m_bMirrored;
    float m_fRotation;
    Turn m_aboutX, m_aboutY;
    Turn m_anchorAboutY;  // Mirroring is a further half turn.
};

}  // namespace

void CXRender2D::DrawSpriteSDF(const _tVXSPRITE* sprite, PVRTVec3 position, PVRTVec3 angles, PVRTVec3 scale,
                               const XRenderDESC& desc, CXObj* object) {
    if (!sprite || !sprite->bitmap) return;

    const _tVXSPRITEFRAME* frame = sprite->FindFrame(desc.motion, desc.frame);
    if (!frame) ++g_missingFrames[{sprite->name, desc.motion, desc.frame}];
    if (!frame || !host::IsDrawing()) return;

    FramePlacer placer(*frame, position, angles, scale, desc.mirror);
    VXSURFACEDESC surface{.type = desc.blend, .alpha = desc.alpha, .bitmap = sprite->bitmap, .colour = desc.colour};
    for (const _tVXSPRITEPART& part : frame->parts) {
        XRenderDESC local = desc;
        const PVRTVec2 cutCorner{static_cast<float>(part.x0), static_cast<float>(part.y0)};
        if (object && CXDrawCostume::IsOut(object, cutCorner, &local) == CostumeAnswer::Hide) continue;

        const bool overridden = local.blendOverride != Blend::Normal;
        surface.type = overridden ? local.blendOverride : GetPartBlend(part.blendCode, surface.type);

        XQuad quad = placer.Place(part);
        if (desc.project) CXGeometry::Project(quad, placer.GetDepth());
        DrawTexture(quad, surface);
    }
}

void CXRender2D::Draw(int spriteID, float x, float y, const SpriteStyle& style) {
    Draw(CVxSprite::GetAppendSDF(spriteID), x, y, style);
}

void CXRender2D::Draw(const _tVXSPRITE* sprite, float x, float y, const SpriteStyle& style) {
    const XRenderDESC desc{.motion = style.motion,
                           .frame = style.frame,
                           .mirror = style.mirror,
                           .alpha = style.alpha,
                           .blendOverride = style.blend,
                           .project = style.project,
                           .colour = style.colour};
    const PVRTVec2 scale = style.stretch * style.scale;
    DrawSpriteSDF(sprite, {x, y, style.depth}, style.angles, {scale.x, scale.y, 1}, desc, style.costume);
}
