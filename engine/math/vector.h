/*
 * Supplies the vector types and arithmetic on which the rotations, matrices and shapes are built.
 * Everything is passed and returned by value, and the simple operations are constexpr and inline.
 * Those that take a square root are not constexpr, and the longer ones are defined in the source
 * file. Lengths at or below NORMALISE_EPSILON count as no direction, a rule that Normalised
 * applies and other functions build on.
 */
#pragma once

#include "engine/math/scalar.h"

namespace engine {

/// A vector no longer than this normalises to zero.
inline constexpr float NORMALISE_EPSILON = 0.00001f;

struct Vector2 {
    float x = 0, y = 0;

    // Cheaper than Length for comparisons, provided the limit is squared too.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector2 Normalised() const
    {
        // (3, 4) has length 5 and becomes (0.6, 0.8). The threshold also keeps a zero vector from
        // being divided by 0.
        const float length = Length();
        return length > NORMALISE_EPSILON ? *this / length : Vector2{};
    }

    // Exact comparison with no tolerance, so values that differ by rounding are unequal, and a NaN
    // equals nothing.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 a_V) const { return {x + a_V.x, y + a_V.y}; }
    constexpr Vector2 operator-(Vector2 a_V) const { return {x - a_V.x, y - a_V.y}; }
    constexpr Vector2 operator*(float a_S) const { return {x * a_S, y * a_S}; }
    // The divisor is not checked and must not be 0.
    constexpr Vector2 operator/(float a_S) const { return {x / a_S, y / a_S}; }
    constexpr Vector2& operator+=(Vector2 a_V) { return *this = *this + a_V; }
    constexpr Vector2& operator-=(Vector2 a_V) { return *this = *this - a_V; }
    constexpr Vector2& operator*=(float a_S) { return *this = *this * a_S; }
    constexpr Vector2& operator/=(float a_S) { return *this = *this / a_S; }
};

/// x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, since the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector3 ZERO, ONE, RIGHT, LEFT, UP, DOWN, FORWARD, BACK;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A too short vector returns exactly ZERO, which Quaternion::AngleAxis and LookRotation test
    // for to spot a missing direction.
    Vector3 Normalised() const
    {
        const float length = Length();
        return length > NORMALISE_EPSILON ? *this / length : Vector3{};
    }
    // One NaN or infinite component is enough to make this false.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector2 XY() const { return {x, y}; }
    // Drops the height; z lands in the result's y.
    constexpr Vector2 XZ() const { return {x, z}; }
    // These return changed copies and leave the vector itself as it was.
    constexpr Vector3 WithX(float a_X) const { return {a_X, y, z}; }
    constexpr Vector3 WithY(float a_Y) const { return {x, a_Y, z}; }
    constexpr Vector3 WithZ(float a_Z) const { return {x, y, a_Z}; }

    // Axis 0 is x and 1 is y; every other index gives z, so the range is not checked.
    constexpr float operator[](int a_Axis) const { return a_Axis == 0 ? x : a_Axis == 1 ? y : z; }
    // Returns a reference into this vector, so an axis chosen at run time can be assigned.
    constexpr float& operator[](int a_Axis) { return a_Axis == 0 ? x : a_Axis == 1 ? y : z; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 a_V) const { return {x + a_V.x, y + a_V.y, z + a_V.z}; }
    constexpr Vector3 operator-(Vector3 a_V) const { return {x - a_V.x, y - a_V.y, z - a_V.z}; }
    constexpr Vector3 operator*(float a_S) const { return {x * a_S, y * a_S, z * a_S}; }
    constexpr Vector3 operator/(float a_S) const { return {x / a_S, y / a_S, z / a_S}; }
    constexpr Vector3& operator+=(Vector3 a_V) { return *this = *this + a_V; }
    constexpr Vector3& operator-=(Vector3 a_V) { return *this = *this - a_V; }
    constexpr Vector3& operator*=(float a_S) { return *this = *this * a_S; }
    constexpr Vector3& operator/=(float a_S) { return *this = *this / a_S; }
};

inline constexpr Vector3 Vector3::ZERO{0, 0, 0}, Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0}, Vector3::LEFT{-1, 0, 0};
inline constexpr Vector3 Vector3::UP{0, 1, 0}, Vector3::DOWN{0, -1, 0};
// These axes fit Cross in this order: Cross(RIGHT, UP) is FORWARD, and Cross(UP, FORWARD) is
// RIGHT.
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1}, Vector3::BACK{0, 0, -1};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr bool operator==(const Vector4&) const = default;
    // The arithmetic includes w, so subtracting two points with w = 1 leaves a direction with w =
    // 0.
    constexpr Vector4 operator+(Vector4 a_V) const { return {x + a_V.x, y + a_V.y, z + a_V.z, w + a_V.w}; }
    constexpr Vector4 operator-(Vector4 a_V) const { return {x - a_V.x, y - a_V.y, z - a_V.z, w - a_V.w}; }
    constexpr Vector4 operator*(float a_S) const { return {x * a_S, y * a_S, z * a_S, w * a_S}; }
};

constexpr Vector3 ToVector3(Vector2 a_V, float a_Z = 0) { return {a_V.x, a_V.y, a_Z}; }
// The default w of 0 makes a direction, which a matrix's translation does not move. A point needs
// w = 1, as Matrix4::TransformPoint passes.
constexpr Vector4 ToVector4(Vector3 a_V, float a_W = 0) { return {a_V.x, a_V.y, a_V.z, a_W}; }

constexpr Vector2 operator*(float a_S, Vector2 a_V) { return a_V * a_S; }
constexpr Vector3 operator*(float a_S, Vector3 a_V) { return a_V * a_S; }

constexpr float Dot(Vector2 a_A, Vector2 a_B) { return a_A.x * a_B.x + a_A.y * a_B.y; }
// Positive when the vectors point less than 90 degrees apart, 0 at a right angle, negative beyond.
constexpr float Dot(Vector3 a_A, Vector3 a_B) { return a_A.x * a_B.x + a_A.y * a_B.y + a_A.z * a_B.z; }
constexpr float Dot(Vector4 a_A, Vector4 a_B) { return Dot(a_A.XYZ(), a_B.XYZ()) + a_A.w * a_B.w; }

// Swapping the arguments flips the sign, and parallel vectors give zero. Callers rely on both for
// turn direction and for spotting a missing axis.
constexpr Vector3 Cross(Vector3 a_A, Vector3 a_B)
{
    return {a_A.y * a_B.z - a_A.z * a_B.y, a_A.z * a_B.x - a_A.x * a_B.z, a_A.x * a_B.y - a_A.y * a_B.x};
}

/// Component by component.
constexpr Vector2 Scale(Vector2 a_A, Vector2 a_B) { return {a_A.x * a_B.x, a_A.y * a_B.y}; }
constexpr Vector3 Scale(Vector3 a_A, Vector3 a_B) { return {a_A.x * a_B.x, a_A.y * a_B.y, a_A.z * a_B.z}; }

// Each component is chosen separately, so the result may be neither input: (1, 5, 0) and (2, 3, 0)
// give (1, 3, 0). Bounds uses this to grow its corners.
constexpr Vector3 Min(Vector3 a_A, Vector3 a_B)
{
    return {std::min(a_A.x, a_B.x), std::min(a_A.y, a_B.y), std::min(a_A.z, a_B.z)};
}

constexpr Vector3 Max(Vector3 a_A, Vector3 a_B)
{
    return {std::max(a_A.x, a_B.x), std::max(a_A.y, a_B.y), std::max(a_A.z, a_B.z)};
}

inline float Distance(Vector2 a_A, Vector2 a_B) { return (a_A - a_B).Length(); }
inline float Distance(Vector3 a_A, Vector3 a_B) { return (a_A - a_B).Length(); }

// a_T is clamped, so the result stays between the ends. At 1 it is a_From plus the difference,
// which rounding may leave slightly off a_To.
constexpr Vector2 Lerp(Vector2 a_From, Vector2 a_To, float a_T) { return a_From + (a_To - a_From) * Clamp01(a_T); }
constexpr Vector3 Lerp(Vector3 a_From, Vector3 a_To, float a_T) { return a_From + (a_To - a_From) * Clamp01(a_T); }
constexpr Vector4 Lerp(Vector4 a_From, Vector4 a_To, float a_T) { return a_From + (a_To - a_From) * Clamp01(a_T); }
// Beyond 0..1 this extrapolates: from 0 to 10 at 1.5, a component reaches 15.
constexpr Vector3 LerpUnclamped(Vector3 a_From, Vector3 a_To, float a_T) { return a_From + (a_To - a_From) * a_T; }

Vector2 ClampLength(Vector2 a_Vector, float a_MaxLength);
// Only shortens; a vector within the limit comes back unchanged.
Vector3 ClampLength(Vector3 a_Vector, float a_MaxLength);
Vector2 MoveTowards(Vector2 a_Current, Vector2 a_Target, float a_MaxDistance);
Vector3 MoveTowards(Vector3 a_Current, Vector3 a_Target, float a_MaxDistance);

/// The part of a vector along `a_Direction`, which need not be of unit length.
Vector3 Project(Vector3 a_Vector, Vector3 a_Direction);
// What remains after removing the part along a_Normal, which need not be of unit length.
Vector3 ProjectOnPlane(Vector3 a_Vector, Vector3 a_Normal);

/// Some unit vector at a right angle to the given one.
Vector3 Perpendicular(Vector3 a_Vector);

/// In degrees, 0..180; 0 when either vector is zero.
float Angle(Vector3 a_From, Vector3 a_To);

/// The angle between the two as seen along `a_Axis`, negative when the turn runs against the axis.
float SignedAngleAroundAxis(Vector3 a_From, Vector3 a_To, Vector3 a_Axis);

/// Turns a vector by at most `a_MaxDegrees` and keeps its length.
Vector3 RotateTowards(Vector3 a_Current, Vector3 a_Target, float a_MaxDegrees);

} // namespace engine
