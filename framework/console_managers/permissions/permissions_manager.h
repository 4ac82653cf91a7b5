#pragma once

#include "framework/console_managers/modular_manager_base.h"

#include <optional>

namespace QNT::ConsoleManagers {

enum class PermissionType { USER_GENERATED_CONTENT, JOIN_ONLINE_SESSION, START_ONLINE_SESSION, TEXT_CHAT, VOICE_CHAT };

using PermissionCallback = engine::Delegate<void(bool a_Allowed)>;

/// One request.
struct PermissionCheckData {
    PermissionType m_PermissionType = PermissionType::USER_GENERATED_CONTENT;
    /// Completes "You are unable to ...".
    std::string m_ActionNiceName;
    PermissionCallback m_Callback;
    bool m_ShowPlatformPopupIfFailed = false;

    /// How a module answers.
    void FireCallback(bool a_Result, bool a_ShouldCacheResult = true) const;
};

class IPermissionsModule : public IModularModuleBase {
public:
    /// True when the module takes the request and will answer it.
    virtual bool CheckForPermission(const PermissionCheckData& a_PermissionCheckData) = 0;
};

/// Asks whether the user's account allows an online action. The cache of answers outlives the manager.
class PermissionsManager : public ModularManagerBase<PermissionsManager, IPermissionsModule> {
public:
    using PermissionType = ConsoleManagers::PermissionType;
    using PermissionCheckData = ConsoleManagers::PermissionCheckData;

    /// With a title and a message.
    static engine::Event<const std::string&, const std::string&>& OnErrorMessageToBeDisplayed();

    /// A cached answer comes in the next frame, but a cached refusal that wants the platform's popup goes to the
    /// modules again. A request that no module takes is a logged error and is never answered.
    void CheckForPermission(PermissionType a_PermissionType, const std::string& a_ActionNiceName,
                            const PermissionCallback& a_Callback, bool a_ShowPlatformPopupIfFailed = true,
                            bool a_IgnoreCache = false);
    std::optional<bool> CheckForCachedPermission(PermissionType a_PermissionType) const;

    /// For modules whose platform has no popup of its own.
    void ShowErrorPopupManually(const PermissionCheckData& a_PermissionCheckData);

    static bool HasCachedPermission(PermissionType a_Type);
    /// False, with a logged error, when nothing is cached.
    static bool GetCachedPermission(PermissionType a_Type);
    static void AddCachedPermission(PermissionType a_Type, bool a_Result);
    static void ClearCachedPermissions();

    void Initialise() override;
};

/// Grants everything, in the next frame.
class DefaultPermissionsModule : public IPermissionsModule {
public:
    void Initialise(engine::Component& a_Manager) override;
    void Shutdown() override {}
    bool CheckForPermission(const PermissionCheckData& a_PermissionCheckData) override;

private:
    engine::Ref<PermissionsManager> m_PermissionsManager;
};

} // namespace QNT::ConsoleManagers
