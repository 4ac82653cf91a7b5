#pragma once

#include "engine/runtime/game_definition.h"

namespace app {

/// Lists everything that runs once at the start, without being part of a scene.
void AddStartupHooks(engine::GameDefinition& a_Game);

/// A run that starts in a later scene than the first passes the boot scenes by: before its first scene, it is given
/// the services that they would have made, in the same order.
void StartIn(engine::GameDefinition& a_Game, const std::string& a_Scene);

} // namespace app
