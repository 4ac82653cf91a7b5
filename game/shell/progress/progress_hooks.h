#pragma once

#include "game/shell/progress/progress_flags.h"
#include "game/shell/transitions/scene_reference.h"

namespace Corvel {

/// In every hub: unlocks it as it starts, and makes it the one that "continue" leads to.
class CurrentHubManager : public engine::Component {
public:
    HubFlags m_HubToUnlock{};

private:
    void OnStart() override;
};

/// In every minigame: unlocks it as it starts.
class MinigameUnlocker : public engine::Component {
public:
    MinigameFlags m_MinigameToUnlock{};

private:
    void OnStart() override;
};

/// In the final scene.
class Ending : public engine::Component {
public:
    engine::Ref<SceneReference> m_MainMenuScene;

    /// Unlocks the remember screen, forgets the current hub and goes to the main menu.
    void EndGame();
};

} // namespace Corvel
