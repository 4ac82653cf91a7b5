#pragma once

#include "content/kit/shape.h"
#include "engine/scene/template.h"

namespace content {

/// A long-legged bird about a metre tall, standing on y = 0. The seed picks its colours and whether it is feeding.
Shape Wader(int a_Seed);

/// A small bird sitting on the ground with its wings folded, facing +z, its breast resting at y = 0.
Shape RestingBird(int a_Seed);

/// The birds that cross the sanctuary, with beating wings.
std::vector<engine::Template> CrossingBirds();

} // namespace content
