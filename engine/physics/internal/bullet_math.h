#pragma once

#include "engine/math/quaternion.h"

#include <LinearMath/btTransform.h>

namespace engine {

// The library's arithmetic does not depend on handedness, so numbers cross over unchanged.

inline btVector3 ToBullet(Vector3 a_V) { return {a_V.x, a_V.y, a_V.z}; }
inline btQuaternion ToBullet(Quaternion a_Q) { return {a_Q.x, a_Q.y, a_Q.z, a_Q.w}; }
inline Vector3 FromBullet(const btVector3& a_V) { return {a_V.x(), a_V.y(), a_V.z()}; }
inline Quaternion FromBullet(const btQuaternion& a_Q) { return {a_Q.x(), a_Q.y(), a_Q.z(), a_Q.w()}; }

inline btTransform ToBullet(Vector3 a_Position, Quaternion a_Rotation)
{
    return btTransform(ToBullet(a_Rotation), ToBullet(a_Position));
}

} // namespace engine
