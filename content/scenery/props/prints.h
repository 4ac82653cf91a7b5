#pragma once

#include "content/kit/shape.h"

// Marks that walkers leave in damp sand, lying just above y = 0, with the toes towards +z.
namespace content {

/// A bare foot of the boy's size, its heel at the origin.
Shape BareFootprint(bool a_IsLeft);

/// A boot's sole, ridged across, pressed deep into mud, its heel at the origin.
Shape BootPrint(bool a_IsLeft);

/// Wet, trodden mud, about `a_Size` across, darker than any sand.
Shape MudPatch(engine::Vector2 a_Size, int a_Seed);

/// The three webbed toes of a pelican's foot, its heel at the origin.
Shape WebbedFootprint();

} // namespace content
