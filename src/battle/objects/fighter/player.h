// The player's units, mechanics and heroes: a model that the stick can drive and the camera can follow.
#pragma once

#include "battle/objects/model/model.h"

class CXPlayer : public CXModel {
public:
    void Initialize() override;
    void CheckProc() override;
    void AttackMove() override;
    void OnAttack() override;
    void OnFxes() override { OnShieldBroken(); }

private:
    void DriveByStick();
};
