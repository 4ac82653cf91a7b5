#pragma once

#include "content/scenery/mood.h"

namespace engine {
class Light;
class SceneObject;
} // namespace engine

namespace content {

/// Adds the sky with its sun and clouds, the haze, the wind, cloud shadows and any lightning.
/// Answers the key light.
engine::Light& AddSky(engine::SceneObject& a_Parent, const Mood& a_Mood, int a_Seed);

/// A bank of dark clouds low over the horizon between two headings, from +z towards +x, as a storm comes up.
engine::SceneObject& AddStormFront(engine::SceneObject& a_Parent, engine::Vector2 a_Headings);

} // namespace content
