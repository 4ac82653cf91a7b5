#pragma once

#include "content/kit/shape.h"
#include "engine/math/vector.h"

namespace content {

/// Where her raised right fist is, to hang a lantern from.
inline constexpr engine::Vector3 DORRIMUND_FIST{0.24f, 1.36f, 0.3f};

/// Corvel's aunt, who keeps the hut: a tall woman in a long skirt and a shawl, with her arms folded, or with her
/// right fist held up before her. She stands still, so she is a shape like any other, and looks along +z.
Shape Dorrimund(bool a_FistRaised = false);

} // namespace content
