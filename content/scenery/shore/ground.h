#pragma once

#include "content/scenery/mood.h"
#include "content/scenery/terrain.h"

namespace engine {
class Material;
class SceneObject;
} // namespace engine

namespace content {

/// How thickly grass grows at a place, 0..1. The ground is painted to match.
using Overgrowth = std::function<float(engine::Vector3)>;

/// Patches on the dunes, which close up inland.
float DuneGrass(engine::Vector3 a_Point);

inline constexpr engine::Color LIT_SAND = engine::Color::Hex(0xEBD9B0);

/// Sand from vertex colours, for ground of a scene's own making too.
std::shared_ptr<engine::Material> MakeSandMaterial();

/// Draws the terrain as sand, and where it lies below y = 0, the sea over it.
void AddGroundAndSea(engine::SceneObject& a_Parent, const Terrain& a_Terrain, const Mood& a_Mood,
                     const Overgrowth& a_Overgrowth);

} // namespace content
