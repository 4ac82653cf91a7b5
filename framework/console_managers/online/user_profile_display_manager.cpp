/*
 * Offers each request to the modules in turn and stops at the first that takes it. Fetched icons
 * pass through a wrapper that fills the manager's cache before it answers, so a repeated request
 * can skip the modules.
 */
#include "framework/console_managers/online/user_profile_display_manager.h"

namespace QNT::ConsoleManagers {

using namespace engine;

void UserProfileDisplayManager::ShowUserProfile(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID)
{
    for (const Module& module : Modules()) {
        if (module->ShowUserProfile(a_RequestingUser, a_TargetUserID))
            return;
    }
}

void UserProfileDisplayManager::GetUserIconAsync(const ConsoleUser& a_RequestingUser, const std::string& a_TargetUserID,
                                                 UserIconSize a_IconSize, const UserIconCallback& a_Callback)
{
    for (const CachedUserIconDownload& cached : m_CachedUserIconDownloads) {
        // Both user and size must match: a cached icon in one size does not serve a request for
        // another.
        if (cached.m_TargetUserID == a_TargetUserID && cached.m_IconSize == a_IconSize) {
            AnswerIfAsked(a_Callback, true, cached.m_Texture2D);
            return;
        }
    }
    // The answer may come after the manager is gone, so self is checked before the cache is
    // touched; the caller is answered either way. A failure is not cached, so the next request
    // asks the modules again.
    const UserIconCallback remember = [=, self = Ref(this)](bool a_Success, std::shared_ptr<Texture> a_Icon) {
        if (a_Success && self)
            self->m_CachedUserIconDownloads.push_back({a_TargetUserID, a_IconSize, a_Icon});
        AnswerIfAsked(a_Callback, a_Success, a_Icon);
    };
    for (const Module& module : Modules()) {
        if (module->GetUserIconAsync(a_RequestingUser, a_TargetUserID, a_IconSize, remember))
            return;
    }
    AnswerIfAsked(a_Callback, false, nullptr);
}

} // namespace QNT::ConsoleManagers
