#pragma once

#include "content/kit/shape.h"

// Boats, afloat and ashore.
namespace content {

/// A rowing boat 3.4 m long with its bow towards +z and its waterline at y = 0.
Shape RowingBoat();

/// The same hull with a mast and a tan sail.
Shape SailingBoat();

/// The keel and the ribs of a boat, 7 m long along x.
Shape Wreck();

} // namespace content
