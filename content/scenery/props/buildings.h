#pragma once

#include "content/kit/shape.h"

namespace engine {
class Light;
class SceneObject;
} // namespace engine

// What people have made. Everything stands on y = 0, on posts that reach below it for uneven ground.
namespace content {

/// The family's hut on its stilts, 4.4 m wide. The door, the porch and the steps face -z and reach z = -4.
Shape Hut();
inline constexpr engine::Vector3 HUT_STEPS_FOOT{-0.85f, 0, -3.8f};

/// The hut's windows alone, to be drawn glowing after dark.
Shape HutWindows();

/// Runs from z = 0 along +z, with its deck at y = `JETTY_DECK_HEIGHT`. A ramp leads up to it from z = -2.5.
Shape Jetty(float a_Length);
inline constexpr float JETTY_DECK_HEIGHT = 0.75f;

/// Leaning palings along +x. The function answers the ground's height at a distance along it.
Shape SandFence(float a_Length, const std::function<float(float)>& a_Ground, int a_Seed = 0);

/// 14 m tall.
Shape Lighthouse();

Shape Barrel();

/// A storm lantern that lights what is near it. It hangs or stands at the parent's local position.
engine::Light& AddLantern(engine::SceneObject& a_Parent, engine::Vector3 a_LocalPosition, float a_Range = 7);

} // namespace content
