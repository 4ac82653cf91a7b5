#pragma once

#include "framework/console_managers/users/console_user_manager.h"

namespace QNT::ConsoleManagers {

/// Signs in a new dummy user at every request, and signs the primary user out on Left Shift + Left Control + Z.
class EditorConsoleUserModule : public IConsoleUserModule {
public:
    void Initialise(engine::Component& a_Manager) override;
    void Shutdown() override {}

    bool CanChangePrimaryUser() override { return true; }
    void ShowAchievements() override {}
    void DoChangePrimaryUser() override {}
    void SignInPrimaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID) override;
    void SignInPrimaryUser(const SignInCallback& a_Callback, const std::string& a_UserUniqueID) override;
    /// Throws engine::NotImplementedError.
    void SignInSecondaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID) override;
    bool CanAutoSignIn() override { return true; }
    bool SignInBeforeNetwork() override { return false; }
    void StartOnlineGame(const StartOnlineGameCallback&) override {}
    std::optional<BlockedPlayerIds> GetBlockedPlayers() override { return std::nullopt; }
    void RegisterOtherPlayer(const std::string&, const std::string&) override {}
    std::vector<ConsoleUser> GetAllUsersKnownToConsole() override;

private:
    engine::Ref<ConsoleUserManager> m_ConsoleUserManager;
};

} // namespace QNT::ConsoleManagers
