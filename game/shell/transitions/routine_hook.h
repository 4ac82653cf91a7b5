#pragma once

#include "engine/scene/component.h"

namespace Corvel::Hub {

/// Hosts the loading routine on an object that outlives the scenes which it swaps.
class RoutineHook : public engine::Component {};

} // namespace Corvel::Hub
