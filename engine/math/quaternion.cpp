/*
 * Builds, blends and takes apart rotations, with degrees at the interface and radians inside.
 * Construction from directions and both blends end in Normalised, which removes rounding drift and
 * turns a vanishing quaternion into IDENTITY.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// GLM's constructor takes w first, while Quaternion stores it last.
glm::quat ToGlm(Quaternion a_Q) { return {a_Q.w, a_Q.x, a_Q.y, a_Q.z}; }
glm::vec3 ToGlm(Vector3 a_V) { return {a_V.x, a_V.y, a_V.z}; }
Quaternion FromGlm(glm::quat a_Q) { return {a_Q.x, a_Q.y, a_Q.z, a_Q.w}; }

float ToFullTurn(float a_Radians)
{
    // Rounding noise just below zero must read as 0, not as 360.
    const float degrees = a_Radians * RAD_TO_DEG;
    // Moves the arc tangent's -180..180 into 0..360: -90 becomes 270.
    return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quaternion Quaternion::Euler(float a_Pitch, float a_Yaw, float a_Roll)
{
    return AngleAxis(a_Yaw, Vector3::UP) * AngleAxis(a_Pitch, Vector3::RIGHT) * AngleAxis(a_Roll, Vector3::FORWARD);
}

Quaternion Quaternion::AngleAxis(float a_Degrees, Vector3 a_Axis)
{
    const Vector3 axis = a_Axis.Normalised();
    return axis == Vector3::ZERO ? IDENTITY : FromGlm(glm::angleAxis(a_Degrees * DEG_TO_RAD, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 a_Forward, Vector3 a_Up)
{
    const Vector3 forward = a_Forward.Normalised();
    // Zero when a_Forward is zero or parallel to a_Up; FromTo handles both.
    const Vector3 right = Cross(a_Up, forward).Normalised();
    if (right == Vector3::ZERO)
        return FromTo(Vector3::FORWARD, forward);
    // The matrix columns are the turned right, up and forward axes. Up is computed afresh, so a_Up
    // need not be at a right angle to a_Forward.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))).Normalised();
}

Quaternion Quaternion::FromTo(Vector3 a_From, Vector3 a_To)
{
    const Vector3 from = a_From.Normalised();
    const Vector3 to = a_To.Normalised();
    const Vector3 axis = Cross(from, to);
    // For opposite directions the cross product vanishes and gives no axis, so any perpendicular
    // one serves.
    if (Dot(from, to) < -0.999999f)
        return AngleAxis(180, Perpendicular(from));
    // Sine and 1 + cosine are in the ratio of the half angle's sine and cosine, so normalising is
    // enough. At 90 degrees both are 1 and become about 0.707.
    return Quaternion{axis.x, axis.y, axis.z, 1 + Dot(from, to)}.Normalised();
}

Vector3 Quaternion::EulerAngles() const
{
    const Vector3 right = *this * Vector3::RIGHT;
    const Vector3 up = *this * Vector3::UP;
    const Vector3 forward = *this * Vector3::FORWARD;
    const float level = forward.XZ().Length();
    const float pitch = ToFullTurn(std::atan2(-forward.y, level));

    // Straight up or down, yaw and roll turn about the same axis; all of it is reported as yaw.
    if (level < 0.0001f)
        return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalised() const
{
    const float length = std::sqrt(Dot(*this, *this));
    return length > NORMALISE_EPSILON ? Quaternion{x / length, y / length, z / length, w / length} : IDENTITY;
}

float Angle(Quaternion a_A, Quaternion a_B)
{
    // q and -q are the same rotation; the absolute w picks the shorter turn.
    const Quaternion turn = a_A.Inverse() * a_B;
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * RAD_TO_DEG;
}

Quaternion Lerp(Quaternion a_From, Quaternion a_To, float a_T)
{
    const float t = Clamp01(a_T);
    // Flipping a_To when the dot product is negative takes the short way. Sign gives +1 for 0, so
    // a_To never drops out.
    return FromGlm(ToGlm(a_From) * (1 - t) + ToGlm(a_To) * (t * Sign(Dot(a_From, a_To)))).Normalised();
}

Quaternion Slerp(Quaternion a_From, Quaternion a_To, float a_T)
{
    return FromGlm(glm::slerp(ToGlm(a_From), ToGlm(a_To), Clamp01(a_T))).Normalised();
}

Quaternion RotateTowards(Quaternion a_From, Quaternion a_To, float a_MaxDegrees)
{
    const float angle = Angle(a_From, a_To);
    // With 90 degrees to go and a limit of 30, this blends by a third. The test for 0 prevents a
    // division by 0 when the limit is negative.
    return angle <= a_MaxDegrees || angle == 0 ? a_To : Slerp(a_From, a_To, a_MaxDegrees / angle);
}

} // namespace engine
