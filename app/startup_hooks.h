#pragma once

#include "engine/runtime/game_definition.h"

namespace app {

/// Lists everything that runs once at the start, without being part of a scene.
void AddStartupHooks(engine::GameDefinition& a_Game);

} // namespace app
