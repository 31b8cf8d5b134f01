// Shorthand for makers: build an object by create ID and place it. T is the class that the kind is known to have.
#pragma once

#include <cassert>

#include "battle/objects/object.h"

// Null for a create ID that builds nothing.
CXObj* SpawnObject(int createID, PVRTVec3 position);
CXObj* SpawnObjectInGroup(int createID, int group, PVRTVec3 position);

template <class T = CXObj>
T* Spawn(int createID, PVRTVec3 position) {
    CXObj* object = SpawnObject(createID, position);
    assert(!object || dynamic_cast<T*>(object));
    return static_cast<T*>(object);
}

// Into another group than the catalogue's.
template <class T = CXObj>
T* SpawnInGroup(int createID, int group, PVRTVec3 position) {
    CXObj* object = SpawnObjectInGroup(createID, group, position);
    assert(!object || dynamic_cast<T*>(object));
    return static_cast<T*>(object);
}
