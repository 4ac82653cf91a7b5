/*
 * Keeps each achievement's progress as an integer in the local preferences, under a key built from
 * its ID. An update reads the stored count, adds to it, caps it at the total and writes it back.
 * The manager is told last, so a listener that asks for the progress during the event already sees
 * the new value.
 */
#include "framework/console_managers/achievements/editor_achievements_module.h"

#include "framework/persistence/preferences/local_player_prefs.h"

namespace QNT::ConsoleManagers {

// ID 7 gives the key Achievement_7. Changing an achievement's ID therefore cuts it off from its
// stored progress.
std::string EditorAchievementsModule::GetPlayerPrefsKeyForAchievement(const AchievementData& a_Achievement)
{
    return ACHIEVEMENTS_PREFIX + std::to_string(a_Achievement.m_ID);
}

void EditorAchievementsModule::UpdateAchievementProgress(const ConsoleUser&, const AchievementData& a_Achievement,
                                                         int a_ValueToAdd)
{
    // Once the total is stored, later updates stop here, so completion is not announced again.
    if (HasCompletedAchievement(a_Achievement))
        return;
    engine::Log::Message(fmt::format("Updated achievement progress. [Achievement ID: {} | Progress: {}]",
                                     a_Achievement.m_ID, a_ValueToAdd));

    // Added in 64 bits so that a large increment cannot overflow int before the cap. With 8
    // stored, 5 added and a total of 10, the sum 13 becomes 10 and completion is announced.
    const std::int64_t sum = std::int64_t{GetAchievementProgress(a_Achievement)} + a_ValueToAdd;
    const int progress = int(std::min<std::int64_t>(sum, a_Achievement.m_Total));
    LocalPlayerPrefs::SetInt(GetPlayerPrefsKeyForAchievement(a_Achievement), progress);
    if (progress == a_Achievement.m_Total)
        AchievementsManager::Instance()->FireAchievementCompletedNotification(&a_Achievement);
    else
        AchievementsManager::Instance()->FireAchievementUpdatedNotification(&a_Achievement, progress);
}

bool EditorAchievementsModule::HasCompletedAchievement(const AchievementData& a_Achievement)
{
    return a_Achievement.IsCompleted(GetAchievementProgress(a_Achievement));
}

int EditorAchievementsModule::GetAchievementProgress(const AchievementData& a_Achievement)
{
    return LocalPlayerPrefs::GetInt(GetPlayerPrefsKeyForAchievement(a_Achievement));
}

} // namespace QNT::ConsoleManagers
