#pragma once

#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

#include <optional>

namespace QNT::ConsoleManagers {

using SignInCallback = engine::Delegate<void(bool a_Success, ConsoleUser a_User)>;
using StartOnlineGameCallback = engine::Delegate<void(const std::string&)>;

class IConsoleUserModule : public IModularModuleBase {
public:
    virtual bool CanChangePrimaryUser() = 0;
    virtual void ShowAchievements() = 0;
    /// May throw engine::NotSupportedError.
    virtual void DoChangePrimaryUser() = 0;
    virtual void SignInPrimaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID) = 0;
    virtual void SignInPrimaryUser(const SignInCallback& a_Callback, const std::string& a_UserUniqueID) = 0;
    virtual void SignInSecondaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID) = 0;
    virtual bool CanAutoSignIn() = 0;
    virtual bool SignInBeforeNetwork() = 0;
    virtual void StartOnlineGame(const StartOnlineGameCallback& a_Callback) = 0;
    virtual std::optional<BlockedPlayerIds> GetBlockedPlayers() = 0;
    virtual void RegisterOtherPlayer(const std::string& a_UserKey, const std::string& a_UserName) = 0;
    virtual std::vector<ConsoleUser> GetAllUsersKnownToConsole() = 0;
};

/// Signs users in and out. The primary user is the one whose progress is saved and reported. Only the first module
/// is ever asked; without one, queries answer false or nothing.
class ConsoleUserManager : public ModularManagerBase<ConsoleUserManager, IConsoleUserModule> {
public:
    using UserIconSize = ConsoleManagers::UserIconSize;

    engine::Event<const ConsoleUser&> OnConsoleUserSignedIn;
    engine::Event<const std::vector<ConsoleUser>&> OnConsoleUsersSignedOut;

    ConsoleUser PrimaryUser() const { return m_PrimaryUser; }
    void SetPrimaryUser(const ConsoleUser& a_User);
    /// Outlasts a sign-out.
    ConsoleUser LastValidPrimaryUser() const { return m_LastValidPrimaryUser; }
    /// In sign-in order. Walk a copy if the walk may sign anyone in or out.
    const std::vector<ConsoleUser>& AllUsers() const { return m_AllUsers; }

    /// Does nothing without a callback. An answer that the module gives inside the request is delivered in the next
    /// frame; without a module the failure comes at once. The answer's user becomes primary even when it is none.
    void SignInPrimaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID);
    void SignInPrimaryUser(const SignInCallback& a_Callback, const std::string& a_UserUniqueID);
    void SignInSecondaryUser(const SignInCallback& a_Callback, int a_RequestingJoystickID);

    /// Forgets every user, and raises no event.
    void DoChangePrimaryUser();

    /// For modules, to report a sign-out.
    void ConsoleUsersSignedOut(std::vector<ConsoleUser> a_Users);
    void ConsoleUserSignedOut(const ConsoleUser& a_User) { ConsoleUsersSignedOut({a_User}); }

    bool CanAutoSignIn() const;
    bool CanChangePrimaryUser() const;
    bool SignInBeforeNetwork() const;
    void ShowAchievements();
    void StartOnlineGame(const StartOnlineGameCallback& a_Callback);
    void RegisterOtherPlayer(const std::string& a_UserKey, const std::string& a_UserName);
    BlockedPlayerIds GetBlockedPlayers() const;
    std::optional<std::vector<ConsoleUser>> GetAllUsersKnownToConsole() const;

    static std::shared_ptr<engine::Texture> GetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size);
    static void SetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size,
                                          std::shared_ptr<engine::Texture> a_Texture);

    void CallFunctionDelayed(int a_FrameDelay, std::function<void()> a_Action);

    void RegisterNewModule(const Module& a_Module) override;
    Module GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;

private:
    enum class Role { Primary, Secondary };
    using SignInRequest = std::function<void(IConsoleUserModule& a_Module, const SignInCallback& a_Answer)>;

    void SignIn(Role a_Role, const SignInCallback& a_Callback, const SignInRequest& a_Request);
    void AdmitUser(Role a_Role, const ConsoleUser& a_User);

    std::vector<ConsoleUser> m_AllUsers;
    ConsoleUser m_PrimaryUser;
    ConsoleUser m_LastValidPrimaryUser;
};

} // namespace QNT::ConsoleManagers
