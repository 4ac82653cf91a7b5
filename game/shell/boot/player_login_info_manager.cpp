/*
 * Passes sign-in requests to ConsoleUserManager and hands the answers on through OnPlayerSignIn. A
 * sign-out, whether asked for here or reported by the platform, goes through
 * OnConsoleUsesrSignedOut, which decides whether the primary user is concerned, and then through
 * LoadBackToStart. justSwitchedUser links the two halves: LoadBackToStart sets it,
 * AttemptAutoSignIn refuses while it is set, and the next answer clears it.
 */
#include "game/shell/boot/player_login_info_manager.h"

#include "framework/console_managers/users/console_user_manager.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/transition_manager.h"

namespace Corvel {

using namespace engine;
using namespace QNT::ConsoleManagers;
using SceneTransitions::TransitionManager;

ConsoleUser PlayerLoginInfoManager::UserInfo() const { return ConsoleUserManager::Instance()->PrimaryUser(); }

bool PlayerLoginInfoManager::AttemptAutoSignIn(int a_ControllerId)
{
    if (!ConsoleUserManager::Instance()->CanAutoSignIn() || justSwitchedUser)
        return false;
    // The answer may arrive inside this call, so the true below says only that a request was made,
    // not that it succeeded.
    AttemptSignInPlayer(a_ControllerId);
    return true;
}

void PlayerLoginInfoManager::AttemptSignInPlayer(int a_ControllerId)
{
    Log::Message(fmt::format("Attempting to login with joystick: {}", a_ControllerId));
    // Set first, so that a failure which is answered inside the request still leaves -1.
    PrimaryPlayerJoystickIndex = a_ControllerId;
    ConsoleUserManager::Instance()->SignInPrimaryUser({*this, &PlayerLoginInfoManager::OnSignInAnswer}, a_ControllerId);
}

void PlayerLoginInfoManager::SignPlayerOut()
{
    Log::Message("Attempting to switch user");
    // Taken before the change, because afterwards UserInfo may no longer name the user who is
    // leaving.
    const ConsoleUser user = UserInfo();
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    OnConsoleUsesrSignedOut({user});
}

void PlayerLoginInfoManager::InitPlayerLoginInfoManager()
{
    ConsoleUserManager::Instance()->OnConsoleUsersSignedOut.Subscribe(*this,
                                                                      &PlayerLoginInfoManager::OnConsoleUsesrSignedOut);
}

void PlayerLoginInfoManager::OnComponentCreated()
{
    PersistentComponentSingleton::OnComponentCreated();
    InitPlayerLoginInfoManager();
}

void PlayerLoginInfoManager::OnComponentDestroyed()
{
    // There may be no registered manager at this point, and then there is no event to unsubscribe
    // from.
    if (const Ref<ConsoleUserManager> users = ConsoleUserManager::RegisteredInstance())
        users->OnConsoleUsersSignedOut.Unsubscribe(*this, &PlayerLoginInfoManager::OnConsoleUsesrSignedOut);
}

void PlayerLoginInfoManager::OnSignInAnswer(bool a_Success, ConsoleUser a_User)
{
    justSwitchedUser = false;
    // A success that comes without a user counts as a failure. The joystick index is reset before
    // the event below, so its listeners already read -1.
    const bool signedIn = a_Success && a_User;
    if (signedIn) {
        Log::Message("Signed in Player: " + a_User->UserDisplayName());
    } else {
        Log::Warning("Could not sign in player");
        PrimaryPlayerJoystickIndex = -1;
    }
    OnPlayerSignIn.Invoke(signedIn);
}

void PlayerLoginInfoManager::OnConsoleUsesrSignedOut(const std::vector<ConsoleUser>& a_Users)
{
    Log::Message("Sign out callback recieved");
    // With no primary user left, the list does not matter. Otherwise only the primary user's own
    // entry leads back; the sign-out of another user is just logged.
    if (!IsUserSignedIn())
        return LoadBackToStart();
    for (const ConsoleUser& user : a_Users) {
        Log::Message(fmt::format("User :{0} has signed out", user ? user->UserDisplayName() : ""));
        if (user == UserInfo())
            return LoadBackToStart();
    }
}

void PlayerLoginInfoManager::LoadBackToStart()
{
    if (Scene* menu = SceneManager::FindScene("MainMenu"); menu && MainMenuManager::MenuIsActive())
        SceneManager::UnloadAsync(*menu);
    SaveSystem::ClearSaveGame();
    // Set before the scene change is requested, so that the sign-in scene finds automatic sign-in
    // refused and waits for a button.
    justSwitchedUser = true;

    // A sign-out can come in the middle of a transition. It must leave neither the game running with no user, nor
    // the progress that the arriving scene writes.
    if (!TransitionManager::PopAllAndPush(m_signOutSceneToLoad) && TransitionManager::IsCurrentlyLoadingScene())
        TransitionManager::OnCurrentSceneLoadingComplete().Subscribe(*this, &PlayerLoginInfoManager::LoadBackToStart);
}

} // namespace Corvel
