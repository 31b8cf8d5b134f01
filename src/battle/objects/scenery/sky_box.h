// A sky layer, which loops its motion for the whole battle.
#pragma once

#include "battle/objects/object.h"

class CXSkyBox : public CXObj {
public:
    void OnAnimation() override;
};
