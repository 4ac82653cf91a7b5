#pragma once

#include "engine/animation/animator_controller.h"

namespace content {

/// Mr Ombry at fetch. His root stays on the ground or the sea, and the flying clips lift his body above it.
/// The clips send "WingBeat", "BillClack" and "Plunge" for sounds, and the states set his agent's speed.
engine::ControllerPtr FetchAnimator();

} // namespace content
