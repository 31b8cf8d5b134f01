// Zombies, enemy heroes and bosses.
#pragma once

#include "battle/objects/model/model.h"

class CXEnemy : public CXModel {
public:
    void OnAttack() override;
    void OnFxes() override { OnShieldBroken(); }
};
