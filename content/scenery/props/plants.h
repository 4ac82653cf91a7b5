#pragma once

#include "content/kit/shape.h"

// Each seed gives another plant of the kind, rooted at the origin. The meshes bend in the wind when they
// are drawn as `Stuff::Grass` or `Stuff::TallPlant`; the shapes are solid.
namespace content {

/// Knee-high.
std::shared_ptr<engine::Mesh> GrassTuft(int a_Seed);

/// A few pink or yellow heads on stalks, ankle-high.
std::shared_ptr<engine::Mesh> Flowers(int a_Seed);

/// Head-high, with brown spikes.
std::shared_ptr<engine::Mesh> Reeds(int a_Seed);

/// Ribbons up to 3 m long, for the sea bed.
std::shared_ptr<engine::Mesh> Kelp(int a_Seed);

/// About 1.5 m across.
Shape Shrub(int a_Seed);

/// About 4 m tall, and leaning to +x from years of wind.
Shape WindsweptTree(int a_Seed);

/// Branching, about 1 m tall.
Shape Coral(int a_Seed);

} // namespace content
