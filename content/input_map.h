#pragma once

#include "engine/input/input_map.h"

namespace content {

/// Which keys, buttons and presses drive each of the game's actions.
engine::InputMap MakeInputMap();

} // namespace content
