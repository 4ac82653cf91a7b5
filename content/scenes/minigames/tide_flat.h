#pragma once

#include "content/scenery/shore.h"

// The setting of the games that are played on the sand itself, and seen from above.
namespace content {

struct TideFlatDefinition {
    Mood mood;
    engine::Rect field; ///< Level at y = 0, and bare. The sea begins just beyond it, towards +z.
    engine::Rect view;  ///< All that the camera sees from close by.
};

/// Damp sand at low tide, with what the sea has left around the field. The shore is lowered; see `Shore::Lower`.
Shore AddTideFlat(engine::SceneBuilder& a_Scene, const TideFlatDefinition& a_Definition);

/// Mr Ombry, who stands by and follows something with his eyes.
void AddOnlooker(const Shore& a_Shore, engine::Vector2 a_Place, float a_Yaw, engine::Transform& a_Watched);

} // namespace content
