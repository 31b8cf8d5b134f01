// The one test that reaches up to the battle objects.
#include "battle/objects/object.h"
#include "frame/geometry/collision.h"

bool CXCollision::IsObjCollide(const CXObj* a, const CXObj* b, float* length) {
    return a && b && IsLength3D(a->m_vPos, b->m_vPos, a->m_body.radius + b->m_body.radius, length);
}
