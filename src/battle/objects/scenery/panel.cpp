/*
 * Projects four battlefield points onto the screen and stretches a rectangle of the object's sheet
 * between them; without a sprite or a sheet it draws nothing.
 */
#include "battle/objects/scenery/panel.h"

#include "battle/objects/object.h"
#include "frame/render/quad.h"
#include "frame/render/render_2d.h"
#include "frame/sprite/sprite.h"

void DrawPanel(const CXObj& object, const XPanelCorners& corners, XSheetRect picture, int alpha) {
    const _MyBitmap* sheet = object.m_pSprite ? object.m_pSprite->bitmap : nullptr;
    if (!sheet) return;

    if (picture.width == 0) picture.width = sheet->width;
    if (picture.height == 0) picture.height = sheet->height;
    // The screen rectangle can be empty because the loop overwrites each position. One index walks
    // both arrays, so the quad and the corners must share their order.
    XQuad quad = MakeQuad({}, {picture.x, picture.y, picture.x + picture.width, picture.y + picture.height});
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const PVRTVec2 onScreen = CXGeometry::Project(object.m_vPos + corners[i]);
        quad[i].x = onScreen.x;
        quad[i].y = onScreen.y;
    }
    CXRender2D::DrawTexture(quad, {.type = object.m_desc.blendOverride, .alpha = alpha, .bitmap = sheet});
}
