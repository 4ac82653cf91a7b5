#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this accepts crossed limits: the lower one is tested first.
constexpr float Clamp(float a_Value, float a_Min, float a_Max)
{
    return a_Value < a_Min ? a_Min : a_Value > a_Max ? a_Max : a_Value;
}

constexpr float Clamp01(float a_Value) { return Clamp(a_Value, 0, 1); }

/// The sign of 0 is +1.
constexpr float Sign(float a_Value) { return a_Value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float a_From, float a_To, float a_T) { return a_From + (a_To - a_From) * a_T; }

/// `a_T` is clamped to 0..1.
constexpr float Lerp(float a_From, float a_To, float a_T) { return LerpUnclamped(a_From, a_To, Clamp01(a_T)); }

/// Where `a_Value` lies between the limits, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a_From, float a_To, float a_Value)
{
    return a_From == a_To ? 0 : Clamp01((a_Value - a_From) / (a_To - a_From));
}

/// Rises from 0 at `a_Edge0` to 1 at `a_Edge1` with level ends, like its namesake in shaders.
constexpr float SmoothStep(float a_Edge0, float a_Edge1, float a_Value)
{
    const float t = InverseLerp(a_Edge0, a_Edge1, a_Value);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float a_Current, float a_Target, float a_MaxDelta)
{
    return std::abs(a_Target - a_Current) <= a_MaxDelta ? a_Target
                                                        : a_Current + Sign(a_Target - a_Current) * a_MaxDelta;
}

/// Wraps into 0..`a_Length`, negative values too.
inline float Repeat(float a_Value, float a_Length)
{
    return Clamp(a_Value - std::floor(a_Value / a_Length) * a_Length, 0, a_Length);
}

/// The same angle in degrees, within -180..180.
inline float SignedDegrees(float a_Degrees)
{
    const float angle = Repeat(a_Degrees, 360);
    return angle > 180 ? angle - 360 : angle;
}

/// The shortest turn in degrees from one angle to another.
inline float DeltaAngle(float a_From, float a_To) { return SignedDegrees(a_To - a_From); }

inline float LerpAngle(float a_From, float a_To, float a_T) { return a_From + DeltaAngle(a_From, a_To) * Clamp01(a_T); }

/// The share of the remaining way that an exponential approach covers in one frame, whatever the frame rate.
inline float DampFactor(float a_TimeConstant, float a_DeltaTime)
{
    return a_TimeConstant <= 0 ? 1 : 1 - std::exp(-a_DeltaTime / a_TimeConstant);
}

} // namespace engine
