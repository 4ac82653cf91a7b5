#pragma once

#include "game/shell/transitions/scene_reference.h"

namespace engine {
class InputPlayer;
class Text;
} // namespace engine

namespace Corvel {

class FadeInOut;

/// Signs the primary user in, by itself where that is allowed and else at the first button, loads their save, and
/// replaces the scene stack by the main menu.
class PreMainMenu : public engine::Component {
public:
    engine::Ref<SceneReference> m_MainMenuScene;
    /// Optional.
    engine::Ref<engine::Text> m_PressAnyKeyText;
    std::string m_AnyKeyStringPC = "Press any key";
    std::string m_AnyKeyStringConsole = "Press any button";
    std::string m_LoadingString = "Loading...";
    engine::Ref<FadeInOut> m_splashUI;

    /// True where the splash has left the loading screen up.
    bool DoInstantTransition() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void Initialise();
    void SignInUser();
    void OnPlayerSignIn(bool a_Success);
    void LoadGame();
    void OnUserLoadGame(bool a_Success);
    void ShowPrompt(const std::string& a_Text);

    bool m_HasRequestedUserSignIn = false;
    engine::InputPlayer* m_Player = nullptr;
    bool m_hasInitialised = false;
};

} // namespace Corvel
