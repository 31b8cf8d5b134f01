/*
 * Hands an enemy's attack to the interpreter of attack events.
 */
#include "battle/objects/fighter/enemy.h"

#include "battle/objects/fighter/attack_events.h"

void CXEnemy::OnAttack() {
    RunAttackEvents(*this);
}
