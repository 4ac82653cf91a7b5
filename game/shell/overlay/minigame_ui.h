#pragma once

#include "engine/core/per_run.h"
#include "game/shell/overlay/console_dependent_ui.h"

namespace engine {
class Button;
}

namespace Corvel {

/// The overlay that all minigames share: the way back, the help dialog and the opening text.
class MinigameUI : public engine::Component {
public:
    /// Carries a `FadeInOut` and a `DelayCallback`. The delay runs on the game's time, which stands still while
    /// help is open, so that help stays until it is closed.
    engine::Ref<engine::SceneObject> m_HelpDialog;
    engine::Ref<engine::Button> m_BackButton;
    /// Shown only while help is to be had; may be unset.
    engine::Ref<engine::Button> m_HelpButton;
    std::vector<engine::Ref<ConsoleDependentUI>> m_MinigameHelpObjects;

    /// Each carries a `FadeInOut`.
    std::vector<engine::Ref<ConsoleDependentUI>> m_MinigameInitialTextObjects;

    /// These cannot be left while they are played as a part of the story.
    std::vector<MinigameFlags> m_MinigamesToDisableMenuButton;

    static bool HasLoadedFromRemember() { return engine::PerRun<State>().HasLoadedFromRemember; }
    static void SetHasLoadedFromRemember(bool a_Value) { engine::PerRun<State>().HasLoadedFromRemember = a_Value; }

    void CheckBackButton(MinigameFlags a_Minigame);

    /// Switches on the help panels and opening texts of that minigame, and all others off.
    void SwitchUI(MinigameFlags a_Minigame);

    /// The first help panel of any of those minigames; null when there is none.
    ConsoleDependentUI* GetActiveUI(MinigameFlags a_Minigame) const;

    /// Forbidding help also closes it, and the opening text.
    void SetHelpAvailable(bool a_Available);
    void Help();

    /// Leaves the minigame, once.
    void ReturnToPreviousScene();

private:
    struct State {
        bool HasLoadedFromRemember = false;
    };

    void OnFrame() override;
    void CutOutInitialTexts();

    bool hasTransitioned = false;
    bool m_AllowBack = true;
    bool m_AllowHelp = true;
};

} // namespace Corvel
