/*
 * Draws every kind of random value from one 64-bit counter: Bits advances it, and the other
 * methods shape its output into fractions, integers, points and rotations. Each draw moves the
 * sequence on, so adding, dropping or reordering draws changes all later results for the same
 * seed.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

Random& Random::Shared() { return Service<Random>(); }

std::uint64_t Random::Bits()
{
    // SplitMix64: a counter passed through a strong mixing function, so any seed is a good one.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits are as many as a float holds exactly, so the largest result is 16777215 /
// 16777216, still below 1.
float Random::Value() { return float(Bits() >> 40) / float(1 << 24); }

float Random::Range(float a_Min, float a_Max) { return LerpUnclamped(a_Min, a_Max, Value()); }

int Random::Integer(int a_Min, int a_End)
{
    // The width is taken in 64 bits, since a_End - a_Min can overflow an int. The test for an
    // empty range also keeps a count of 0 from Index.
    return a_End <= a_Min ? a_Min : int(a_Min + std::int64_t(Index(std::size_t(std::int64_t(a_End) - a_Min))));
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Range(0, 2 * PI);
    // The area within a radius grows with its square, so without the root the points would crowd
    // round the centre.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    // The cube root does for volume what the square root does for area in the circle.
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere()
{
    // Slices of a sphere of equal height have equal area, so an even height and an even angle
    // cover the surface evenly.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion Random::Rotation()
{
    const Quaternion aim = Quaternion::LookRotation(OnUnitSphere());
    return aim * Quaternion::AngleAxis(Range(0, 360), Vector3::FORWARD);
}

} // namespace engine
