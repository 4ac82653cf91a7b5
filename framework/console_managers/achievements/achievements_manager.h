/*
 * Declares the achievement service: the interface that a platform's module implements, and the
 * manager in front of it. Requests go down to the modules by reference, after the manager has
 * dropped null pointers. Results come back up through the Fire methods, which raise the two static
 * events.
 */
#pragma once

#include "framework/console_managers/achievements/achievement_data.h"
#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

namespace QNT::ConsoleManagers {

class IAchievementsModule : public IModularModuleBase {
public:
    // The value is an increment, not the new progress; the module adds it to what it has stored.
    virtual void UpdateAchievementProgress(const ConsoleUser& a_User, const AchievementData& a_Achievement,
                                           int a_ValueToAdd) = 0;
    virtual bool HasCompletedAchievement(const AchievementData& a_Achievement) = 0;
    virtual int GetAchievementProgress(const AchievementData& a_Achievement) = 0;
};

/// Passes progress on to every module. Each operation ignores a null achievement.
class AchievementsManager : public ModularManagerBase<AchievementsManager, IAchievementsModule> {
public:
    static engine::Event<const AchievementData&>& OnAchievementCompleted();
    /// With the new progress.
    static engine::Event<const AchievementData&, int>& OnAchievementProgressed();

    void UpdateAchievementProgress(const ConsoleUser& a_User, const AchievementData* a_Achievement, int a_ValueToAdd);
    /// The first module's answer; false without one.
    bool HasCompletedAchievement(const AchievementData* a_Achievement) const;

    /// For modules.
    void FireAchievementCompletedNotification(const AchievementData* a_Achievement);
    // Takes the progress reached, not the increment. The editor module calls this while the total
    // is not reached, and the completed notification instead once it is.
    void FireAchievementUpdatedNotification(const AchievementData* a_Achievement, int a_NewProgress);

    Module GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;
};

} // namespace QNT::ConsoleManagers
