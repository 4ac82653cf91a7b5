/*
 * Holds the vector functions that need a root, an angle or a rotation. The 2D versions go through
 * the 3D ones with z = 0, and RotateTowards borrows its turn from Quaternion.
 */
#include "engine/math/vector.h"

#include "engine/math/quaternion.h"

namespace engine {

Vector3 ClampLength(Vector3 a_Vector, float a_MaxLength)
{
    // Comparing squares spares short vectors the root. (3, 4, 0) limited to 2.5 becomes (1.5, 2,
    // 0).
    return a_Vector.SqrLength() > a_MaxLength * a_MaxLength ? a_Vector.Normalised() * a_MaxLength : a_Vector;
}

Vector2 ClampLength(Vector2 a_Vector, float a_MaxLength) { return ClampLength(ToVector3(a_Vector), a_MaxLength).XY(); }

Vector3 MoveTowards(Vector3 a_Current, Vector3 a_Target, float a_MaxDistance)
{
    const Vector3 way = a_Target - a_Current;
    const float distance = way.Length();
    // Landing on a_Target itself avoids overshoot and lets callers compare for equality.
    return distance <= a_MaxDistance || distance == 0 ? a_Target : a_Current + way * (a_MaxDistance / distance);
}

Vector2 MoveTowards(Vector2 a_Current, Vector2 a_Target, float a_MaxDistance)
{
    return MoveTowards(ToVector3(a_Current), ToVector3(a_Target), a_MaxDistance).XY();
}

Vector3 Project(Vector3 a_Vector, Vector3 a_Direction)
{
    // A zero direction gives a zero projection, so ProjectOnPlane then returns its vector
    // unchanged.
    const Vector3 unit = a_Direction.Normalised();
    return unit * Dot(a_Vector, unit);
}

Vector3 ProjectOnPlane(Vector3 a_Vector, Vector3 a_Normal) { return a_Vector - Project(a_Vector, a_Normal); }

Vector3 Perpendicular(Vector3 a_Vector)
{
    const Vector3 unit = a_Vector.Normalised();
    // The hint must not run nearly along the vector, or its projection would vanish; RIGHT takes
    // over for steep ones.
    const Vector3 hint = std::abs(unit.y) < 0.9f ? Vector3::UP : Vector3::RIGHT;
    return ProjectOnPlane(hint, unit).Normalised();
}

float Angle(Vector3 a_From, Vector3 a_To)
{
    if (a_From == Vector3::ZERO || a_To == Vector3::ZERO)
        return 0;
    // The arc tangent stays exact for nearly parallel vectors, where the arc cosine does not.
    return std::atan2(Cross(a_From, a_To).Length(), Dot(a_From, a_To)) * RAD_TO_DEG;
}

float SignedAngleAroundAxis(Vector3 a_From, Vector3 a_To, Vector3 a_Axis)
{
    // From FORWARD to RIGHT about UP is +90, and the reverse is -90.
    return Angle(ProjectOnPlane(a_From, a_Axis), ProjectOnPlane(a_To, a_Axis)) * Sign(Dot(Cross(a_From, a_To), a_Axis));
}

Vector3 RotateTowards(Vector3 a_Current, Vector3 a_Target, float a_MaxDegrees)
{
    // The argument types select the quaternion overload, which limits the turn from none to the
    // full one.
    return RotateTowards(Quaternion{}, Quaternion::FromTo(a_Current, a_Target), a_MaxDegrees) * a_Current;
}

} // namespace engine
