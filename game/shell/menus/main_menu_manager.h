#pragma once

#include "framework/core/singletons/component_singleton.h"

namespace engine {
class Button;
}

namespace Corvel {

class FadeInOut;

/// Runs the menu that is loaded over a hub: it hands control to the boy, or makes way for the minigame
/// select. It sits beside the `FadeInOut` of the menu's panel.
class MainMenuManager : public QNT::ComponentSingleton<MainMenuManager> {
public:
    static constexpr const char* MENU_SCENE = "MainMenu";
    static constexpr const char* MINIGAME_SELECT_SCENE = "MinigameSelect";

    engine::Ref<engine::Button> m_StartButton;
    engine::Ref<engine::Button> m_MinigameMenubutton;
    engine::Ref<engine::Button> m_QuitButton;

    /// True while the menu is up. The hub sets it as it asks for the menu.
    static bool MenuIsActive() { return Flags().MenuIsActive; }
    static void SetMenuIsActive(bool a_Active) { Flags().MenuIsActive = a_Active; }

    /// True while the menu or the minigame select is up.
    static bool MinigameMenuIsActive() { return Flags().MinigameMenuIsActive; }
    static void SetMinigameMenuIsActive(bool a_Active) { Flags().MinigameMenuIsActive = a_Active; }

    /// Unloads whichever of the two is loaded and clears both flags. Neither is on the scene stack, so
    /// they would otherwise outlast the hub beneath them.
    static void CloseMenus();

    /// The callback hands control to the boy.
    void SetUpStartButton(engine::Delegate<void()> a_Callback) { m_StartButtonCallback = std::move(a_Callback); }

    /// Makes the button follow the save, if that says anything about the remember screen.
    void SetUpMinigameSelectButton();

    /// Both are ignored while either is under way.
    void StartGame();
    void LoadMinigameSelect();

    void FadeIn();

private:
    struct MenuFlags {
        bool MenuIsActive = false;
        bool MinigameMenuIsActive = false;
    };
    static MenuFlags& Flags() { return engine::PerRun<MenuFlags>(); }

    void OnComponentCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;
    void SelectStartButton();

    engine::Ref<FadeInOut> m_FadeInOut;
    engine::Delegate<void()> m_StartButtonCallback;
    engine::AsyncOperation m_MinigameSelectLoad;
    bool m_UsingMouse = false;
    bool m_isLoadingMinigameUI = false;
    bool m_isLoadingOutOfMenu = false;
    bool m_isGettingInput = true;
};

} // namespace Corvel
