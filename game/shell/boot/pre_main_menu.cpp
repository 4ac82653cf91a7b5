/*
 * Takes the player from the splash to the main menu through a chain of callbacks: sign-in, loading
 * the save, scene change. Initialise joins the chain at loading when a user is already signed in,
 * and otherwise tries an automatic sign-in; where that is refused, OnFrame waits for a button and
 * SignInUser makes the request. m_HasRequestedUserSignIn lets one request run at a time. Each
 * request brings its own subscription to OnPlayerSignIn, which the answer removes.
 */
#include "game/shell/boot/pre_main_menu.h"

#include "engine/input/input_mapping.h"
#include "engine/ui/graphics/text.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/boot/player_login_info_manager.h"
#include "game/shell/controllers/controller_connection_handler.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {

using SceneTransitions::TransitionManager;

bool PreMainMenu::DoInstantTransition() const
{
    return QNT::ConsoleManagers::ConsoleUserManager::Instance()->CanAutoSignIn();
}

void PreMainMenu::OnStart()
{
    m_splashUI->CutOut();
    Initialise();
}

void PreMainMenu::Initialise()
{
    PresenceSystem::UpdatePresence(PresenceID::MAIN_MENU);
    m_Player = &InputMapping::Player();
    PlayerLoginInfoManager& login = *PlayerLoginInfoManager::Instance();
    if (login.IsUserSignedIn()) {
        LoadGame();
    } else {
        // Nobody has signed in yet, so the player is given every controller and any of them can
        // answer the prompt.
        for (Controller* controller : InputMapping::Controllers())
            m_Player->AddController(*controller);

        // Subscribed before the request, because the answer may arrive inside the call. If no
        // request is made, the subscription is taken back below, since SignInUser adds its own.
        login.OnPlayerSignIn.Subscribe(*this, &PreMainMenu::OnPlayerSignIn);

        // Marked first, so that a button cannot ask a second time while the answer is on its way.
        m_HasRequestedUserSignIn = true;
        if (login.AttemptAutoSignIn(0)) {
            Log::Message("Attempted auto sign in");
            ShowPrompt(m_LoadingString);
        } else {
            m_HasRequestedUserSignIn = false;
            ShowPrompt(m_AnyKeyStringConsole);
            login.OnPlayerSignIn.Unsubscribe(*this, &PreMainMenu::OnPlayerSignIn);
        }
        // Cut out before the object is switched on, so that the fade starts from nothing and not
        // from a visible splash.
        m_splashUI->CutOut();
        m_splashUI->GetObject().SetActive(true);
        m_splashUI->FadeIn();
    }
    // OnFrame ignores buttons until this is set, which guarantees that SignInUser finds m_Player
    // assigned.
    m_hasInitialised = true;
}

void PreMainMenu::OnFrame()
{
    // Once a user is signed in, further presses are ignored here, so none can start a second
    // sign-in while the save loads. InputMapping must be ready before its buttons are read.
    if (!TransitionManager::IsCurrentlyLoadingScene() && m_hasInitialised &&
        !PlayerLoginInfoManager::Instance()->IsUserSignedIn() && InputMapping::IsReady() &&
        InputMapping::GetAnyButtonDown())
        SignInUser();
}

void PreMainMenu::SignInUser()
{
    if (std::exchange(m_HasRequestedUserSignIn, true))
        return;
    ShowPrompt(m_LoadingString);

    // Stays 0 when no joystick was pressed, as when the button belonged to another device. If
    // several were pressed in one frame, the last one names the request: joysticks 2 and 5, in
    // that order, give 5.
    int controllerId = 0;
    for (Controller* joystick : InputMapping::SystemPlayer().Joysticks()) {
        if (!joystick->GetAnyButtonDown())
            continue;
        controllerId = joystick->Id();
        if (ControllerConnectionHandler::ShouldRemoveJoysticksFromPlayer())
            m_Player->ClearJoysticks();
        m_Player->AddController(*joystick);
    }

    PlayerLoginInfoManager& login = *PlayerLoginInfoManager::Instance();
    login.OnPlayerSignIn.Subscribe(*this, &PreMainMenu::OnPlayerSignIn);
    login.AttemptSignInPlayer(controllerId);
}

void PreMainMenu::OnPlayerSignIn(bool a_Success)
{
    // Cleared on both outcomes, so that after a failure the next button can ask again.
    m_HasRequestedUserSignIn = false;
    PlayerLoginInfoManager::Instance()->OnPlayerSignIn.Unsubscribe(*this, &PreMainMenu::OnPlayerSignIn);
    if (a_Success)
        LoadGame();
    else
        ShowPrompt(m_AnyKeyStringConsole);
}

void PreMainMenu::LoadGame()
{
    ShowPrompt(m_LoadingString);
    SaveSystem::LoadGame({*this, &PreMainMenu::OnUserLoadGame});
}

void PreMainMenu::OnUserLoadGame(bool a_Success)
{
    if (!a_Success) {
        Log::Message("Save Failed - Attempting to create a new one");
        SaveSystem::SaveGame();
    }

    // Skipping the fade is for taking over a loading screen that was left up. Without one it would be a flash.
    const bool isCovered = SceneManager::FindScene(TransitionManager::LOADING_SCREEN_SCENE) != nullptr;
    if (TransitionManager::PopAllAndPush(m_MainMenuScene->Name(), DoInstantTransition() && isCovered))
        return;
    Log::Warning("Failed to transition to main menu scene, retrying when ready");
    // The scene change is requested again with the same a_Success, so the save is not loaded a
    // second time.
    TransitionManager::OnCurrentSceneLoadingComplete().Subscribe(*this,
                                                                 [this, a_Success] { OnUserLoadGame(a_Success); });
}

void PreMainMenu::ShowPrompt(const std::string& a_Text)
{
    if (m_PressAnyKeyText)
        m_PressAnyKeyText->SetText(a_Text);
}

} // namespace Corvel
