#pragma once

#include "engine/runtime/game_definition.h"

namespace app {

/// The whole game, as the program and the play tests hand it to the engine.
engine::GameDefinition DefineGame();

} // namespace app
