#pragma once

#include "content/kit/shape.h"

// What the sea has left behind. Each seed gives another of the kind, lying on y = 0.
namespace content {

/// About 1 m across.
Shape Rock(int a_Seed);

/// A boulder with smaller ones around it, about 2.5 m across.
Shape RockCluster(int a_Seed);

/// A few, within half a metre.
Shape Pebbles(int a_Seed);

/// A bleached branch about 2.5 m long, along x.
Shape Driftwood(int a_Seed);

/// A ribbed fan, 15 cm across.
Shape Shell(int a_Seed);

Shape Starfish();

/// A strand of dark weed from the tide line.
Shape Wrack(int a_Seed);

/// An island with cliffs and a grassy top that rises towards +x. `a_Size` is its length, height and breadth.
Shape Headland(engine::Vector3 a_Size, int a_Seed);

} // namespace content
