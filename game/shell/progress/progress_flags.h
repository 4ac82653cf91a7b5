#pragma once

#include "engine/core/flags.h"

// These values are stored in the players' saves.
namespace Corvel {

enum class MinigameFlags {
    Cockles = 1,
    Fetch = 2,
    Eternal = 4,
    Feeding = 8,
    Swimming = 16,
    Sanctuary = 32,
    Drawing = 64,
    Dunes = 128,
    Sailors = 256,
    All = 511,
};
ENGINE_BIT_FLAGS(MinigameFlags);

enum class HubFlags { ActOne = 1, ActTwo = 2, Sailors = 4, Hunters = 8 };
ENGINE_BIT_FLAGS(HubFlags);

} // namespace Corvel
