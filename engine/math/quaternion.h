#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation; the default is none. Angles are in degrees.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion IDENTITY;

    /// Roll about z, then pitch about x, then yaw about y. A positive pitch turns forward downward.
    static Quaternion Euler(float a_Pitch, float a_Yaw, float a_Roll);
    static Quaternion Euler(Vector3 a_Angles) { return Euler(a_Angles.x, a_Angles.y, a_Angles.z); }
    static Quaternion AngleAxis(float a_Degrees, Vector3 a_Axis);

    /// A zero `a_Forward` gives no rotation; one along `a_Up` gives the shortest turn to it.
    static Quaternion LookRotation(Vector3 a_Forward, Vector3 a_Up = Vector3::UP);

    /// The shortest turn from one direction to another.
    static Quaternion FromTo(Vector3 a_From, Vector3 a_To);

    /// Pitch, yaw and roll, each 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalised() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    bool IsFinite() const { return Vector3{x, y, z}.IsFinite() && std::isfinite(w); }

    constexpr bool operator==(const Quaternion&) const = default;

    /// `a_Q` is applied first.
    constexpr Quaternion operator*(Quaternion a_Q) const
    {
        return {w * a_Q.x + x * a_Q.w + y * a_Q.z - z * a_Q.y, w * a_Q.y + y * a_Q.w + z * a_Q.x - x * a_Q.z,
                w * a_Q.z + z * a_Q.w + x * a_Q.y - y * a_Q.x, w * a_Q.w - x * a_Q.x - y * a_Q.y - z * a_Q.z};
    }

    constexpr Vector3 operator*(Vector3 a_V) const
    {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, a_V) * 2;
        return a_V + twice * w + Cross(axis, twice);
    }
};

inline constexpr Quaternion Quaternion::IDENTITY{};

constexpr float Dot(Quaternion a_A, Quaternion a_B)
{
    return a_A.x * a_B.x + a_A.y * a_B.y + a_A.z * a_B.z + a_A.w * a_B.w;
}

/// In degrees, 0..180.
float Angle(Quaternion a_A, Quaternion a_B);

/// Both take the short way round and clamp `a_T`. `Lerp` is cheaper, `Slerp` turns at an even rate.
Quaternion Lerp(Quaternion a_From, Quaternion a_To, float a_T);
Quaternion Slerp(Quaternion a_From, Quaternion a_To, float a_T);

Quaternion RotateTowards(Quaternion a_From, Quaternion a_To, float a_MaxDegrees);

} // namespace engine
