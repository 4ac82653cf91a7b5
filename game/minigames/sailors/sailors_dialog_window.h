#pragma once

#include "engine/scene/component.h"

namespace Corvel {

class SailorsMrOmbry;
class SceneReference;
class UIInitializer;

/// What follows a flight through the storm: trying again, skipping it, or going on.
class SailorsDialogWindow : public engine::Component {
public:
    engine::Ref<SailorsMrOmbry> m_SailorsMrOmbry;
    engine::Ref<SceneReference> m_NextScene;
    engine::Ref<engine::SceneObject> m_TryAgain, m_Skip, m_Success;

    /// Skipping is offered from this try on; the first is 1.
    int m_AttemptsToSkip = 0;

    /// Shown in the story, and from the main menu.
    std::vector<engine::Ref<engine::SceneObject>> m_SkipButtons, m_QuitButtons;
    engine::Ref<UIInitializer> m_UIInitializer;

    void Show(bool a_Success);
    void Hide();
    void PlayAgain();

    /// On through the story, or back to the menu that the minigame was started from.
    void NextScene();

private:
    void OnStart() override;
    void OnFrame() override;

    bool m_WasSuccessful = false;
    int m_Attempts = 1;
};

/// Restarts the flight at a submit press, without counting a try towards skipping.
class TryAgainButton : public engine::Component {
public:
    engine::Ref<SailorsMrOmbry> sailorsMrOmbry;

private:
    void OnFrame() override;
};

} // namespace Corvel
