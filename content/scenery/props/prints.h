#pragma once

#include "content/kit/shape.h"

// Marks that walkers leave in damp sand, lying just above y = 0, with the toes towards +z.
namespace content {

/// A bare foot of the boy's size, its heel at the origin.
Shape BareFootprint(bool a_IsLeft);

/// The three webbed toes of a pelican's foot, its heel at the origin.
Shape WebbedFootprint();

} // namespace content
