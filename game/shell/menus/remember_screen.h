#pragma once

#include "engine/math/color.h"
#include "game/shell/menus/menu_screen.h"
#include "game/shell/progress/progress_flags.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace Corvel {

class SceneReference;

/// Beside a button of the remember screen: gives its image a locked or an unlocked look, which it keeps
/// while it is not interactable.
class RememberButton : public engine::Component {
public:
    void SetLockedState(bool a_Locked);
    virtual void UpdateSprite() = 0;

protected:
    engine::Button& GetButtonRef();

    bool m_IsLocked = false;

private:
    void OnComponentCreated() override { GetButtonRef(); }

    engine::Ref<engine::Button> m_ButtonRef;
};

class RememberHubButton : public RememberButton {
public:
    engine::Color m_LockedColor;
    engine::Color m_UnlockedColor;

    void UpdateSprite() override;
};

class RememberMinigameButton : public RememberButton {
public:
    std::shared_ptr<engine::Sprite> m_LockedSprite;
    std::shared_ptr<engine::Sprite> m_UnlockedSprite;

    void UpdateSprite() override;
};

/// Lists the hubs and minigames, and plays again those that have been unlocked.
class RememberScreen : public MenuScreen {
public:
    struct RememberHubButtonData {
        HubFlags m_Hub{};
        engine::Ref<engine::Button> m_Button; ///< Carries a `RememberHubButton`.
        engine::Ref<SceneReference> m_DestinationScene;

        HubFlags Hub() const { return m_Hub; }
        engine::Button& Button() const { return *m_Button; }
        const SceneReference& DestinationScene() const { return *m_DestinationScene; }
    };

    struct RememberMinigameButtonData {
        MinigameFlags m_Minigame{};
        engine::Ref<engine::Button> m_Button; ///< Carries a `RememberMinigameButton`.
        engine::Ref<SceneReference> m_DestinationScene;

        MinigameFlags Minigame() const { return m_Minigame; }
        engine::Button& Button() const { return *m_Button; }
        const SceneReference& DestinationScene() const { return *m_DestinationScene; }
    };

    engine::Ref<MenuScreen> m_MainMenuScreen;
    std::vector<RememberHubButtonData> m_HubButtons;
    std::vector<RememberMinigameButtonData> m_MinigameButtons;

    /// When the transition is refused the screen stays usable, and nothing counts as played.
    void LoadHub(const engine::Button& a_Button);
    void LoadMinigame(const engine::Button& a_Button);
    void Back();

    /// Makes the buttons follow the save.
    void UpdateButtons();

    /// True once after this screen has opened a place or a pastime, so that the way back from it comes back
    /// here, where it was chosen, and not to the title's first screen.
    static bool TakeReturn();
    /// The player has asked for the title itself, wherever he is.
    static void ForgetReturn() { TakeReturn(); }

private:
    struct State {
        bool IsLeftForScene = false;
        /// The scene that the last card opened, whose card the screen offers first when it opens again.
        std::string LastOpened;
    };

    /// The card that the keys and the pad start from: the one opened last, if any.
    void SelectLastOpened();

    void OnStart() override { UpdateButtons(); }
    void OnEnabled() override;
    void OnFrame() override;
    bool LeaveFor(const SceneReference& a_Scene);
};

} // namespace Corvel
