/*
 * Drives the title's first screen from the stored preferences, which decide whether its buttons
 * can be used. New game and continue meet in EnterHub, which pushes a scene, while remember and
 * about stay among the menu screens and use the fades of MenuScreen. Coming back from a scene
 * opened on the remember screen skips this one.
 */
#include "game/shell/menus/main_menu_screen.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/boot/player_login_info_manager.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/menus/remember_screen.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/colour_pulse.h"

using namespace engine;
using QNT::LocalPlayerPrefs;

namespace Corvel {
namespace {

/// Empty when the key is missing or holds no text.
std::string CurrentHubName() { return LocalPlayerPrefs::GetString(SaveSystem::CURRENT_HUB_NAME); }

} // namespace

void MainMenuScreen::OnStart()
{
    m_QuitButton->GetObject().SetActive(false);
    m_userProfile->SetActive(false);
    // Back from a place or a pastime that the remember screen opened, the menu opens where it was chosen.
    if (RememberScreen::TakeReturn() && LocalPlayerPrefs::GetInt(SaveSystem::REMEMBER_UNLOCKED_STATE) > 0) {
        // Switched off directly instead of through TransitionToScreen, so there is no fade out of
        // this screen before the other fades in.
        GetObject().SetActive(false);
        m_RememberScreen->Show();
        return;
    }
    UpdateButtons();
}

void MainMenuScreen::OnEnabled()
{
    MenuScreen::OnEnabled();
    UpdateButtons();
}

void MainMenuScreen::UpdateButtons()
{
    // A pulse started on a hidden screen would use up its one showing. OnEnabled runs this again
    // when the screen comes up.
    if (!GetObject().IsActiveInHierarchy())
        return;
    if (CurrentHubName().empty())
        m_ContinueButton->SetInteractable(false);

    auto& pulse = m_RememberButton->RequireComponent<ColourPulse>();
    const bool canRemember = LocalPlayerPrefs::GetInt(SaveSystem::REMEMBER_UNLOCKED_STATE) > 0;
    m_RememberButton->SetInteractable(canRemember);
    // With a current state of 1 and a previous one of 0 the pulse starts, and the unlock is
    // recorded at once so that later refreshes do not start it again.
    if (!canRemember) {
        pulse.StopPulse();
    } else if (LocalPlayerPrefs::GetInt(SaveSystem::PREVIOUS_REMEMBER_UNLOCKED_STATE) <= 0) {
        pulse.StartPulse();
        SaveSystem::SetPreviousRememberUnlocked(true);
    }
}

void MainMenuScreen::NewGame() { EnterHub(m_NewGameScene->Name()); }

void MainMenuScreen::Continue()
{
    if (const std::string hub = CurrentHubName(); !hub.empty())
        EnterHub(hub);
}

void MainMenuScreen::EnterHub(const std::string& a_SceneName)
{
    // A refused push leaves the group interactable, so the player can choose again.
    if (SceneTransitions::TransitionManager::Push(a_SceneName))
        Group().SetInteractable(false);
    PresenceSystem::UpdatePresence(PresenceID::HUBS);
}

void MainMenuScreen::Remember()
{
    m_RememberButton->RequireComponent<ColourPulse>().StopPulse();
    TransitionToScreen(*m_RememberScreen);
}

void MainMenuScreen::Exit()
{
    Group().SetInteractable(false);
    Application::Quit();
}

void MainMenuScreen::OnFrame()
{
    MenuScreen::OnFrame();
    if (QNT::ConsoleManagers::ConsoleUserManager::Instance()->CanChangePrimaryUser() &&
        InputExtender::GetButtonDown("SignOut")) {
        Log::Message("Attempt Log out");
        PlayerLoginInfoManager::Instance()->SignPlayerOut();
    }
    // Read directly rather than through IsAskedToGoBack, so "UICancel" does not quit from here.
    if (InputExtender::GetButtonDown("Back"))
        Application::Quit();
}

} // namespace Corvel
