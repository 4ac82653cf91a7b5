/*
 * Answers permission checks from a shared cache or through the first module that takes the
 * request. A request travels as a PermissionCheckData, and its FireCallback both stores the answer
 * and calls the game back. The cache and the error event live in per-run state rather than in the
 * manager, which is why static methods can reach them. Initialise adds a default module that
 * grants everything; CheckForPermission does not call Initialise itself.
 */
#include "framework/console_managers/permissions/permissions_manager.h"

#include "engine/reflection/reflect_enum.h"

#include <map>

namespace QNT::ConsoleManagers {

using namespace engine;

// Supplies the names that EnumName gives the default module's log line, so this list has to follow
// the enum's.
ENGINE_REFLECT_ENUM(PermissionType, USER_GENERATED_CONTENT, JOIN_ONLINE_SESSION, START_ONLINE_SESSION, TEXT_CHAT,
                    VOICE_CHAT)

namespace {

struct PermissionsState {
    Event<const std::string&, const std::string&> OnErrorMessageToBeDisplayed;
    std::map<PermissionType, bool> m_CachedPermissionRequestItems;
};

std::map<PermissionType, bool>& Cache() { return PerRun<PermissionsState>().m_CachedPermissionRequestItems; }

} // namespace

void PermissionCheckData::FireCallback(bool a_Result, bool a_ShouldCacheResult) const
{
    // Stored before the callback runs, so a callback that checks the same permission again already
    // finds this answer.
    if (a_ShouldCacheResult)
        PermissionsManager::AddCachedPermission(m_PermissionType, a_Result);
    AnswerIfAsked(m_Callback, a_Result);
}

Event<const std::string&, const std::string&>& PermissionsManager::OnErrorMessageToBeDisplayed()
{
    return PerRun<PermissionsState>().OnErrorMessageToBeDisplayed;
}

void PermissionsManager::CheckForPermission(PermissionType a_PermissionType, const std::string& a_ActionNiceName,
                                            const PermissionCallback& a_Callback, bool a_ShowPlatformPopupIfFailed,
                                            bool a_IgnoreCache)
{
    const PermissionCheckData request{a_PermissionType, a_ActionNiceName, a_Callback, a_ShowPlatformPopupIfFailed};
    const std::optional<bool> cached = CheckForCachedPermission(a_PermissionType);
    // A cached true is enough for both kinds of request. A cached false is enough only without a
    // popup: with a_ShowPlatformPopupIfFailed set, the modules must run again, as the cache cannot
    // show one. a_IgnoreCache skips all of this.
    if (!a_IgnoreCache && cached && (*cached || !a_ShowPlatformPopupIfFailed)) {
        // Delayed so that the callback does not run inside the caller's own call, just as with the
        // default module. The false keeps the answer from being stored a second time.
        StartRoutine(
            CallFunctionDelayedRoutine(1, [request, allowed = *cached] { request.FireCallback(allowed, false); }));
        return;
    }
    for (const Module& module : Modules()) {
        if (module->CheckForPermission(request))
            return;
    }
    Log::Error("None of the Permissions Manager Modules were able to check for permissions!", this);
}

std::optional<bool> PermissionsManager::CheckForCachedPermission(PermissionType a_PermissionType) const
{
    // Tests first, so that an unknown permission gives none, distinct from a cached refusal, and
    // logs no error.
    return HasCachedPermission(a_PermissionType) ? std::optional(GetCachedPermission(a_PermissionType)) : std::nullopt;
}

void PermissionsManager::ShowErrorPopupManually(const PermissionCheckData& a_PermissionCheckData)
{
    const std::string title = "Permission Error";
    // With the action name "join online games" this reads "You are unable to join online games
    // because of permission settings on your account." The name must therefore be a verb phrase.
    const std::string message = fmt::format("You are unable to {} because of permission settings on your account.",
                                            a_PermissionCheckData.m_ActionNiceName);
    if (OnErrorMessageToBeDisplayed().HasListeners()) {
        OnErrorMessageToBeDisplayed().Invoke(title, message);
        return;
    }
    Log::Error(fmt::format("Error - needed to show a popup manually to display permission error, but no listener has "
                           "been subscribed to the PermissionsManager.OnErrorMessageToBeDisplayed event!\n{}\n{}",
                           title, message),
               this);
}

bool PermissionsManager::HasCachedPermission(PermissionType a_Type) { return Cache().contains(a_Type); }

bool PermissionsManager::GetCachedPermission(PermissionType a_Type)
{
    if (HasCachedPermission(a_Type))
        return Cache().at(a_Type);
    Log::Error("Trying to get a cached permission when it hasnt been cached yet! Defaulting to FALSE!");
    return false;
}

void PermissionsManager::AddCachedPermission(PermissionType a_Type, bool a_Result)
{
    // The first test also keeps GetCachedPermission from logging its error for a type that is new.
    // The warning does not stop the change: the latest answer wins.
    if (HasCachedPermission(a_Type) && GetCachedPermission(a_Type) != a_Result)
        Log::Warning("You are replacing a cached permission with the opposite result - this seems unusual...");
    Cache()[a_Type] = a_Result;
}

void PermissionsManager::ClearCachedPermissions() { Cache().clear(); }

void PermissionsManager::Initialise()
{
    // The check keeps a repeated Initialise from adding another default module.
    if (!IsInitialised())
        RegisterNewModule(std::make_shared<DefaultPermissionsModule>());
    ModularManagerBase::Initialise();
}

void DefaultPermissionsModule::Initialise(Component& a_Manager)
{
    // The cast to a reference throws std::bad_cast if the module is given to another kind of
    // manager.
    m_PermissionsManager = dynamic_cast<PermissionsManager&>(a_Manager);
}

bool DefaultPermissionsModule::CheckForPermission(const PermissionCheckData& a_PermissionCheckData)
{
    m_PermissionsManager->StartRoutine(CallFunctionDelayedRoutine(1, [request = a_PermissionCheckData] {
        Log::Message(fmt::format("Checking for permission type [ {} ] with value of [ True ]",
                                 EnumName(request.m_PermissionType)));
        // Not cached, so this blanket grant never stands in for an answer from another module
        // later.
        request.FireCallback(true, false);
    }));
    return true;
}

} // namespace QNT::ConsoleManagers
