#pragma once

#include "engine/scene/component.h"
#include "game/hub/walking/pause_corvel.h"

namespace Corvel {

class CinematicBars;
class CorvelHubController;
class MainMenuManager;
class UserProfileSet;

/// Brings the menu up over its hub as that starts, if one has been asked for, and holds the boy until the
/// player leaves it. The request lasts for the run, and stands at its beginning.
class MainMenuSpawner : public engine::Component, public IPauseCorvel {
public:
    /// Whether this hub may have the menu at all.
    bool m_LoadMainMenuFirstTime = false;

    /// Switched on while the menu is up.
    engine::Ref<engine::SceneObject> m_MainMenuCamera;
    engine::Ref<CorvelHubController> m_Corvel;

    /// The only reference that must be set.
    engine::Ref<CinematicBars> m_CinematicBars;
    engine::Ref<UserProfileSet> m_UserProfileSet;

    static void SetLoadMainMenu(bool a_Value);

    /// Asks for the menu at the next start of a hub, and sets the presence to it.
    static void ReturnToMenuFomHub();
    void ReturnToMenuFomHubInstance() { ReturnToMenuFomHub(); }
    void UnlockRemember();
    void ResetLoadMainMenuFirstTime();

private:
    void OnStart() override;
    void OnDisabled() override {}
    engine::Routine LoadMenu();
    void HandOverToCorvel();

    engine::Ref<MainMenuManager> m_MainMenuManager;
};

} // namespace Corvel
