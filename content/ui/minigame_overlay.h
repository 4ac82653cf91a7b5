#pragma once

#include "game/shell/progress/progress_flags.h"

namespace engine {
class SceneBuilder;
}

namespace Corvel {
class UIInitializer;
}

namespace content {

/// What every minigame scene needs: it unlocks the minigame and loads the shared overlay, which takes
/// both top corners and, for its first seconds, the top centre.
Corvel::UIInitializer& AddMinigameOverlay(engine::SceneBuilder& a_Scene, Corvel::MinigameFlags a_Minigame);

} // namespace content
