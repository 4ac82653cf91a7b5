/*
 * Passes achievement progress from the game to the registered modules and carries their results
 * back as events. A module that has recorded progress calls one of the two Fire methods, which log
 * it and then invoke the matching event. The events live in per-run storage rather than in the
 * manager, so listeners subscribe through the static accessors without needing an instance.
 */
#include "framework/console_managers/achievements/achievements_manager.h"

#include "framework/console_managers/achievements/editor_achievements_module.h"

namespace QNT::ConsoleManagers {

using namespace engine;

namespace {

struct Notifications {
    Event<const AchievementData&> completed;
    Event<const AchievementData&, int> progressed;
};

} // namespace

Event<const AchievementData&>& AchievementsManager::OnAchievementCompleted()
{
    return PerRun<Notifications>().completed;
}

Event<const AchievementData&, int>& AchievementsManager::OnAchievementProgressed()
{
    return PerRun<Notifications>().progressed;
}

void AchievementsManager::UpdateAchievementProgress(const ConsoleUser& a_User, const AchievementData* a_Achievement,
                                                    int a_ValueToAdd)
{
    if (!a_Achievement)
        return;
    // Modules() hands out a copy, so a module registered during this loop does not disturb it, and
    // gets no call for this change.
    for (const Module& module : Modules())
        module->UpdateAchievementProgress(a_User, *a_Achievement, a_ValueToAdd);
}

bool AchievementsManager::HasCompletedAchievement(const AchievementData* a_Achievement) const
{
    // Updates go to every module, but only the first one is asked here. The tests run left to
    // right, so a null achievement or an empty module list gives false before anything is
    // dereferenced.
    return a_Achievement && PrimaryModule() && PrimaryModule()->HasCompletedAchievement(*a_Achievement);
}

void AchievementsManager::FireAchievementCompletedNotification(const AchievementData* a_Achievement)
{
    if (!a_Achievement)
        return;
    Log::Message(fmt::format("ACHIEVEMENTS MANAGER: Just received Achievement Completed notification! [ Achievement "
                             "ID: {}, Total Progress: {} ]",
                             a_Achievement->m_ID, a_Achievement->m_Total));
    OnAchievementCompleted().Invoke(*a_Achievement);
}

void AchievementsManager::FireAchievementUpdatedNotification(const AchievementData* a_Achievement, int a_NewProgress)
{
    if (!a_Achievement)
        return;
    Log::Message(fmt::format("ACHIEVEMENTS MANAGER: Just received Achievement Updated notification! [ Achievement ID: "
                             "{}, Total Progress: {} / {} ]",
                             a_Achievement->m_ID, a_NewProgress, a_Achievement->m_Total));
    OnAchievementProgressed().Invoke(*a_Achievement, a_NewProgress);
}

AchievementsManager::Module AchievementsManager::GetModuleForPlatform(SupportedModulePlatforms a_Platform)
{
    // Only Editor has a module. For any other platform the null makes automatic registration log a
    // warning and add nothing.
    return a_Platform == SupportedModulePlatforms::Editor ? std::make_shared<EditorAchievementsModule>() : nullptr;
}

} // namespace QNT::ConsoleManagers
