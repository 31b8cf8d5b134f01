/*
 * Converts between catalogue numbers and create IDs, in which heroes and skills take three
 * consecutive IDs, one for each tier.
 */
#include "battle/ui/loadout/catalogue.h"

#include "battle/names/create_ids.h"

namespace Catalogue {

int ToCreateID(int number, int tier) {
    if (IsUnit(number) || IsMechanic(number)) return Unit::First + number - FirstUnit;
    // SwordHero, 36, at tier 1 becomes Hero::First + 3 * 2 + 1.
    if (IsHero(number)) return Hero::First + Tiers * (number - FirstHero) + tier;
    if (IsSkill(number)) return Skill::First + Tiers * (number - FirstSkill) + tier;
    return 0;
}

int FromCreateID(int createID) {
    if (createID >= Unit::First && createID <= Mech::Last) return FirstUnit + createID - Unit::First;
    if (createID >= Hero::First && createID <= Hero::Last) return FirstHero + (createID - Hero::First) / Tiers;
    if (createID >= Skill::First && createID <= Skill::Last) return FirstSkill + (createID - Skill::First) / Tiers;
    return 0;
}

int TierOfCreateID(int createID) {
    // Heroes are counted from Unit::First, so Hero::First must lie a multiple of three above it.
    return (createID - (createID >= Skill::First ? Skill::First : Unit::First)) % Tiers;
}

}  // namespace Catalogue
