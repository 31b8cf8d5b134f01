/*
 * Wraps the frame number that the base clock lets run on, so the motion starts over.
 */
#include "battle/objects/scenery/sky_box.h"

void CXSkyBox::OnAnimation() {
    CXObj::OnAnimation();
    if (m_desc.frame >= m_iFrameCount) m_desc.frame = 0;
}
