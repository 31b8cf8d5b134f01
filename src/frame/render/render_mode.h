// The battle's view state: what the camera follows, whom the player steers and where the view stands in the world.
#pragma once

#include "frame/app/ref.h"
#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"

class CXCamera;
class CXObj;

class CXRenderMode : public CSingleton<CXRenderMode> {
public:
    // The controlled unit: the hero or ejected pilot under the player's direct control, null when there is none.
    void SetPlayer(CXObj* player);
    CXObj* GetPlayer() const;

    Ref<CXObj> m_pFocus;      // The camera focus object: the camera object itself or a followed unit.
    Ref<CXCamera> m_pCamera;  // The camera object.
    PVRTVec3 m_vOrigin;       // The render origin: the view's offset in the world, eased by the controller.
    PVRTVec3 m_vOffset;       // The render offset: the origin while the objects are updated, zero otherwise.

private:
    Ref<CXObj> m_pPlayer;
};
