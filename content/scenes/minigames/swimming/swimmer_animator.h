#pragma once

#include "engine/animation/animator_controller.h"

namespace content {

/// Where the swimmer's root is as he stands in the boat, and where his leap from it breaks the surface.
/// He faces +x, and ends up afloat at z = 0.
inline constexpr engine::Vector3 LEAP_START{-2.6f, 1.29f, 1.5f}, LEAP_SPLASH{-0.9f, 0, 0.5f};

/// All of the swimmer's movement, as root motion. His root is between his shoulders, so that at y = 0
/// his head is out of the water.
engine::ControllerPtr SwimmerAnimator();

} // namespace content
