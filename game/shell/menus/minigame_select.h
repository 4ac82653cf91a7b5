#pragma once

#include "engine/scene/component.h"
#include "game/shell/progress/progress_flags.h"

namespace engine {
class Button;
}

namespace Corvel {

class RememberScreen;
class SceneReference;

namespace SceneTransitions {
class SceneTransitionInfo;
}

/// Sees to it that the minigame select goes whenever the hub beneath it does.
class MinigameSelectMenu : public engine::Component {
public:
    /// Loads the hub again, which brings its menu back.
    void Back();

private:
    void OnStart() override;
};

/// Beside a button of the minigame select: starts a minigame above the hub.
class PlayMinigameButton : public engine::Component {
public:
    engine::Ref<RememberScreen> m_RememberScreen;
    MinigameFlags m_MinigameFlags{};
    engine::Ref<SceneTransitions::SceneTransitionInfo> m_TransitionInfo;

    /// The menus stay up when the transition is refused.
    void PlayMinigame();

    /// Makes the button interactable exactly when its minigame is unlocked.
    void UpdateInteractable();

private:
    void OnComponentCreated() override;

    engine::Ref<engine::Button> m_Button;
};

/// Beside a button of the minigame select: goes to a hub.
class LoadHubButton : public engine::Component {
public:
    HubFlags m_HubFlag{};
    engine::Ref<SceneReference> m_HubScene;

    void LoadHub();

    /// Makes the button interactable exactly when its hub is unlocked.
    void UpdateInteractable();

private:
    void OnComponentCreated() override;

    engine::Ref<engine::Button> m_Button;
};

/// Replaces every loaded scene by the minigame select, outside the scene stack. "ExitMinigame" does so
/// too, except while the menu over a hub is up.
class ReturnToMenuButton : public engine::Component {
public:
    void ReturnToMenu();

private:
    void OnFrame() override;
};

} // namespace Corvel
