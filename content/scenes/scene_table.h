#pragma once

#include "engine/scene/scene.h"

namespace content {

/// The scenes of the build; the game starts in the first.
std::vector<engine::SceneDefinition> SceneTable();

} // namespace content
