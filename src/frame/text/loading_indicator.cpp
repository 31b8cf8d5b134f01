// The picture shown while the battle and the shop load. It reaches up for the object that dresses it on the shop.
#include "battle/names/create_ids.h"
#include "battle/objects/object.h"
#include "frame/app/render_engine.h"
#include "frame/render/device_rendering.h"
#include "frame/render/render_2d.h"
#include "frame/sprite/texture_loader.h"
#include "frame/text/draw_font.h"

void CDrawFont::OnLoading() {
    if (m_pVxLoading) return;

    const std::string name = "loading_landscape_left";
    m_pLoading = CXTextureLoader::LoadPNG(name);
    m_pVxLoading = std::make_unique<_tVXSPRITE>();
    m_pVxLoading->bitmap = m_pLoading.get();
    m_pVxLoading->drawable = CXTextureLoader::On2D(name, *m_pVxLoading);
}

void CDrawFont::Loading() {
    if (!m_pVxLoading || !CXRenderEngine::GetView()) return;

    const bool onShop = CXRenderEngine::IsView(ViewID::Shop);
    const int motion = onShop ? 1 : 0;
    const int frame = m_iLoading % std::max(m_pVxLoading->GetFrameCount(motion), 1);
    CXObj shopCostume;
    shopCostume.m_iCreateID = Costume::ShopLoading;
    CXRender2D::Draw(m_pVxLoading.get(), c_fScreenCentreX, c_fScreenCentreY,
                     {.motion = motion, .frame = frame, .costume = onShop ? &shopCostume : nullptr});
}
