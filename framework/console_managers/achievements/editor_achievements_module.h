#pragma once

#include "framework/console_managers/achievements/achievements_manager.h"

namespace QNT::ConsoleManagers {

/// Keeps progress in the local preference store, for all users alike. It does not save the store.
class EditorAchievementsModule : public IAchievementsModule {
public:
    static constexpr const char* ACHIEVEMENTS_PREFIX = "Achievement_";

    static std::string GetPlayerPrefsKeyForAchievement(const AchievementData& a_Achievement);

    void Initialise(engine::Component&) override {}
    void Shutdown() override {}
    void UpdateAchievementProgress(const ConsoleUser& a_User, const AchievementData& a_Achievement,
                                   int a_ValueToAdd) override;
    bool HasCompletedAchievement(const AchievementData& a_Achievement) override;
    int GetAchievementProgress(const AchievementData& a_Achievement) override;
};

} // namespace QNT::ConsoleManagers
