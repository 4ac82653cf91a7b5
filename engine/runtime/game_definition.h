#pragma once

#include "engine/input/input_map.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace engine {

/// Everything that the engine is told about the game that it runs.
struct GameDefinition {
    std::string productName;

    /// In build order; a run starts in the first.
    std::vector<SceneDefinition> scenes;
    ResourceTable resources;
    InputMap inputMap;

    std::vector<std::function<void()>> beforeFirstScene;

    /// After the first scene's creation steps and before its start steps.
    std::vector<std::function<void()>> afterFirstScene;
};

} // namespace engine
