#pragma once

#include "engine/input/controls.h"

#include <cstdint>

namespace engine {

/// Between our keys and SDL's key codes. An unknown code is `Key::Other`.
Key KeyFromCode(std::int32_t a_Code);
std::int32_t CodeOfKey(Key a_Key);

} // namespace engine
