#pragma once

#include "game/shell/menus/menu_screen.h"

namespace engine {
class Button;
}

namespace Corvel {

class SceneReference;

/// The title's first screen: new game, continue, remember and about. "Back" quits the application.
class MainMenuScreen : public MenuScreen {
public:
    engine::Ref<engine::Button> m_ContinueButton;

    /// Carries a `ColourPulse`, which runs the first time that the button is shown unlocked.
    engine::Ref<engine::Button> m_RememberButton;
    engine::Ref<engine::Button> m_QuitButton;
    engine::Ref<SceneReference> m_NewGameScene;
    engine::Ref<MenuScreen> m_RememberScreen;
    engine::Ref<MenuScreen> m_AboutScreen;
    engine::Ref<engine::SceneObject> m_userProfile;

    void NewGame();

    /// Goes to the hub that was last reached, if there is one.
    void Continue();
    void Remember();
    void About() { TransitionToScreen(*m_AboutScreen); }
    void Exit();

    /// Makes the buttons follow the save.
    void UpdateButtons();

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnFrame() override;
    void EnterHub(const std::string& a_SceneName);
};

} // namespace Corvel
