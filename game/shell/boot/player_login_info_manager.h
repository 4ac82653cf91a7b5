#pragma once

#include "framework/console_managers/users/console_user.h"
#include "framework/core/singletons/persistent_component_singleton.h"

namespace Corvel {

/// Signs the primary user in, and owns the road back: a sign-out erases the save and returns to the sign-in scene.
class PlayerLoginInfoManager : public QNT::PersistentComponentSingleton<PlayerLoginInfoManager> {
public:
    using ConsoleUser = QNT::ConsoleManagers::ConsoleUser;

    /// The controller of the last request; -1 after a failed one.
    int PrimaryPlayerJoystickIndex = -1;
    /// From a sign-out until the next sign-in answer. It keeps the same user from being signed straight back in.
    bool justSwitchedUser = false;
    std::string m_signOutSceneToLoad = "PreMainMenu";
    /// With the success of each sign-in.
    engine::Event<bool> OnPlayerSignIn;

    ConsoleUser UserInfo() const;
    bool IsUserSignedIn() const { return UserInfo() != nullptr; }

    /// Answers whether signing in without a prompt is allowed, and so was requested.
    bool AttemptAutoSignIn(int a_ControllerId);
    void AttemptSignInPlayer(int a_ControllerId);
    void SignPlayerOut();

    /// Starts listening for the sign-outs that the platform reports. The creation step calls it.
    void InitPlayerLoginInfoManager();

private:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;
    void OnSignInAnswer(bool a_Success, ConsoleUser a_User);
    void OnConsoleUsesrSignedOut(const std::vector<ConsoleUser>& a_Users);
    void LoadBackToStart();
};

} // namespace Corvel
