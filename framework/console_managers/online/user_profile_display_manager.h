#pragma once

#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

namespace QNT::ConsoleManagers {

/// Each operation answers whether the module takes the request.
class IUserProfileDisplayModule : public IModularModuleBase {
public:
    virtual bool ShowUserProfile(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID) = 0;
    virtual bool GetUserIconAsync(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID,
                                  UserIconSize a_IconSize, const UserIconCallback& a_Callback) = 0;
};

/// Shows other users' profile cards and fetches their pictures, through the first module that takes the request.
class UserProfileDisplayManager : public ModularManagerBase<UserProfileDisplayManager, IUserProfileDisplayModule> {
public:
    void ShowUserProfile(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID);

    /// A picture that was fetched before is answered at once, and so is the failure when no module takes the request.
    void GetUserIconAsync(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID,
                          UserIconSize a_IconSize, const UserIconCallback& a_Callback);

private:
    struct CachedUserIconDownload {
        std::string m_TargetUserID;
        UserIconSize m_IconSize;
        std::shared_ptr<engine::Texture> m_Texture2D;
    };

    std::vector<CachedUserIconDownload> m_CachedUserIconDownloads;
};

} // namespace QNT::ConsoleManagers
