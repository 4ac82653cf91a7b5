#pragma once

#include "engine/core/embedded_file.h"
#include "engine/input/input_map.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

#include <span>

namespace engine {

/// Everything that the engine is told about the game that it runs.
struct GameDefinition {
    std::string productName;

    /// In build order; a run starts in the first.
    std::vector<SceneDefinition> scenes;
    ResourceTable resources;
    InputMap inputMap;
    std::span<const EmbeddedFile> shaders;

    std::vector<std::function<void()>> beforeFirstScene;

    /// After the first scene's creation steps and before its start steps.
    std::vector<std::function<void()>> afterFirstScene;
};

} // namespace engine
