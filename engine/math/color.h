/*
 * Provides float colours for arithmetic and byte colours for compact storage, with conversions
 * both ways. The arithmetic does not clamp, so channels may leave 0..1 until Color32::From brings
 * them back.
 */
#pragma once

#include "engine/math/scalar.h"

#include <cstdint>

namespace engine {

/// Channels run 0..1; alpha is straight, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color WHITE, BLACK, CLEAR;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t a_Rgb, float a_Alpha = 1)
    {
        // The shift binds tighter than the mask: 0xFF8000 splits into 255, 128 and 0. Bits above
        // the low 24 are ignored.
        return {float(a_Rgb >> 16 & 255) / 255, float(a_Rgb >> 8 & 255) / 255, float(a_Rgb & 255) / 255, a_Alpha};
    }

    constexpr Color WithAlpha(float a_Alpha) const { return {r, g, b, a_Alpha}; }

    /// Brighter or darker, at the same alpha.
    constexpr Color Shaded(float a_Factor) const { return {r * a_Factor, g * a_Factor, b * a_Factor, a}; }

    constexpr bool operator==(const Color&) const = default;
    // These operators change alpha along with the colour, unlike Shaded.
    constexpr Color operator+(Color a_C) const { return {r + a_C.r, g + a_C.g, b + a_C.b, a + a_C.a}; }
    constexpr Color operator*(Color a_C) const { return {r * a_C.r, g * a_C.g, b * a_C.b, a * a_C.a}; }
    constexpr Color operator*(float a_S) const { return {r * a_S, g * a_S, b * a_S, a * a_S}; }
};

inline constexpr Color Color::WHITE{1, 1, 1, 1}, Color::BLACK{0, 0, 0, 1}, Color::CLEAR{0, 0, 0, 0};

constexpr Color Lerp(Color a_From, Color a_To, float a_T) { return a_From * (1 - Clamp01(a_T)) + a_To * Clamp01(a_T); }

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static constexpr Color32 From(Color a_Color)
    {
        // The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
        // Clamping first keeps the value within a byte.
        const auto toByte = [](float a_Channel) { return std::uint8_t(Clamp01(a_Channel) * 255 + 0.5f); };
        return {toByte(a_Color.r), toByte(a_Color.g), toByte(a_Color.b), toByte(a_Color.a)};
    }

    constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
