#pragma once

#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace test {

/// Runs one drawn frame and answers what the screen shows. `SavePng` lets you look at it.
inline std::shared_ptr<engine::Texture> DrawPicture(EngineTest& a_Test)
{
    a_Test.DrawFrame();
    return engine::ScreenCapture::ReadScreen();
}

/// The pixel at a viewport point.
inline engine::Color PixelAt(const engine::Texture& a_Picture, engine::Vector2 a_Viewport)
{
    return a_Picture.GetPixel(int(a_Viewport.x * a_Picture.Width()), int(a_Viewport.y * a_Picture.Height()));
}

inline float Brightness(engine::Color a_Color) { return (a_Color.r + a_Color.g + a_Color.b) / 3; }

/// The mean difference in brightness between two pictures of one size.
inline float Difference(const engine::Texture& a_A, const engine::Texture& a_B)
{
    long sum = 0;
    const std::span<const std::uint8_t> a = a_A.Bytes(), b = a_B.Bytes();
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / (255.0f * 3 * a_A.Width() * a_A.Height());
}

/// Compares red, green and blue.
inline ::testing::AssertionResult IsNear(engine::Color a_Actual, engine::Color a_Expected, float a_Tolerance = 0.02f)
{
    return IsNear(engine::Vector3{a_Actual.r, a_Actual.g, a_Actual.b},
                  engine::Vector3{a_Expected.r, a_Expected.g, a_Expected.b}, a_Tolerance);
}

} // namespace test
