// The means of running the battle's rules on a single fighter, outside a fight: stand-in sheets for those not drawn
// yet, fresh models in the middle of the field, and a note of what a rule brought onto it.
#pragma once

#include <array>
#include <vector>

#include "battle/rules/object_manager.h"
#include "frame/sprite/sprite.h"

class CXModel;
class CXObj;

bool IsFighterSheet(int sprite);
bool IsShotGroup(int group);

// For the open battle, whose fighter sheets it spoils. A sheet that is not drawn yet is not registered, and an object
// without a sheet ignores every motion it is given; and what the rules ask must not follow from what is drawn. So
// stand-ins take the places of all of them while the rules are probed. Every motion of a stand-in has one frame, so an
// object put into any motion has just come to its end.
void StandInForFighterSheets();

// A fighter of the kind on the ground mid-field, with its statistics and its first tick's set-up; null for a kind the
// factory does not build.
CXModel* MakeProbe(int createID);
// Deleted after the next OBM_MessageProc.
void Discard(CXObj* object);

// What came onto the field since it was taken.
class Snapshot {
public:
    Snapshot();
    std::vector<CXObj*> Newcomers() const;

private:
    std::array<std::size_t, CXObjManager::c_iListCount> m_sizes{};
};
