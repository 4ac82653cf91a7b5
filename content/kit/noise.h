#pragma once

#include "engine/math/shapes.h"

#include <functional>
#include <vector>

// Irregularity that is the same in every run.
namespace content {

/// In -1..1, and unrelated from one millimetre to the next.
float Speckle(engine::Vector3 a_Point, int a_Seed = 0);

/// Smooth, in -1..1, with about one rise or dip a unit.
float Noise(engine::Vector2 a_Point, int a_Seed = 0);

/// Noise with finer and fainter layers on top; in -1..1.
float FractalNoise(engine::Vector2 a_Point, int a_Octaves, int a_Seed = 0);

struct ScatterDefinition {
    engine::Rect area;
    int count = 1;
    float spacing = 0; ///< The least distance between two points.
    int seed = 0;
    /// The chance, 0..1, that a point at that place is kept; always when unset.
    std::function<float(engine::Vector2)> density{};
};

/// Random points. There are fewer than asked for when the spacing or the density leaves no room.
std::vector<engine::Vector2> Scatter(const ScatterDefinition& a_Scatter);

} // namespace content
