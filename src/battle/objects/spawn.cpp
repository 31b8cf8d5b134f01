/*
 * The factory builds the object first, in its own group or the one given, and Place then sets its
 * position, letting null through.
 */
#include "battle/objects/spawn.h"

#include "battle/factory/create_obj.h"

namespace {

CXObj* Place(CXObj* object, PVRTVec3 position) {
    if (object) object->m_vPos = position;
    return object;
}

}  // namespace

CXObj* SpawnObject(int createID, PVRTVec3 position) {
    return Place(CXCreateObj::Set(createID), position);
}

CXObj* SpawnObjectInGroup(int createID, int group, PVRTVec3 position) {
    return Place(CXCreateObj::SetGroup(createID, group), position);
}
