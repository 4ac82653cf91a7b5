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

} // namespace content
