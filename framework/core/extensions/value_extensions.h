#pragma once

#include "engine/core/date_time.h"
#include "engine/math/color.h"
#include "engine/reflection/reflect_enum.h"

#include <span>

namespace QNT {

namespace ColorExtensions {

/// From 0xRRGGBB, opaque. Higher bits are ignored.
constexpr engine::Color32 FromHex(int a_Hex)
{
    return {std::uint8_t(a_Hex >> 16), std::uint8_t(a_Hex >> 8), std::uint8_t(a_Hex), 255};
}

constexpr int ToHex(engine::Color32 a_Color) { return a_Color.r << 16 | a_Color.g << 8 | a_Color.b; }

} // namespace ColorExtensions

namespace DateTimeExtensions {

constexpr engine::DateTime StartOfDay(engine::DateTime a_Time)
{
    return {std::chrono::floor<std::chrono::days>(a_Time.ticks), a_Time.kind};
}

} // namespace DateTimeExtensions

namespace FloatExtensions {

/// From the first range to the second, without clamping.
constexpr float Remap(float a_Value, float a_From1, float a_To1, float a_From2, float a_To2)
{
    return (a_Value - a_From1) / (a_To1 - a_From1) * (a_To2 - a_From2) + a_From2;
}

} // namespace FloatExtensions

namespace EnumExtensions {

/// Only a member's exact name counts; otherwise the result is zero. `T` needs `ENGINE_REFLECT_ENUM`.
template <class T> bool TryParse(T /*a_TheEnum*/, const std::string& a_ValueToParse, T& a_ReturnValue)
{
    const std::optional<T> member = engine::EnumFromName<T>(a_ValueToParse);
    a_ReturnValue = member.value_or(T{});
    return member.has_value();
}

} // namespace EnumExtensions

namespace AudioMeasure {

/// A linear measure: the mean of the absolute samples, times 1024. There must be at least one.
inline float GetDBValue(std::span<const float> a_Samples)
{
    float sum = 0;
    for (const float sample : a_Samples)
        sum += std::abs(sample);
    return sum / float(a_Samples.size()) * 1024;
}

} // namespace AudioMeasure
} // namespace QNT
