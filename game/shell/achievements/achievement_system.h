#pragma once

#include "engine/scene/component.h"

namespace QNT::ConsoleManagers {
struct AchievementData;
}

namespace Corvel {

/// The platforms know an achievement by this value plus one.
enum class AchievementID {
    HANGRY_BIRDS,
    OUR_HERO,
    COMMITMENT,
    ADVENTURISTS,
    DIGGER,
    GOODBYE_MR_OMBRY,
    REMEMBER,
    FISH_MAGNET,
    BORN_TO_FLY,
    ARTIST,
    DIVE_EXPERT,
};

/// Reports the primary user's achievements to the platform, and notes completed ones in the preference store.
class AchievementSystem {
public:
    /// Answers whether the count reaches the achievement's total. The note is written by the store's next save.
    /// Without a primary user or a record the report is dropped.
    static bool UpdateAchievementStatus(AchievementID a_ID, int a_Count);

    /// False without a primary user.
    static bool HasAchievementCompleted(AchievementID a_ID);

    /// Null when the table is missing, or lacks the record.
    static const QNT::ConsoleManagers::AchievementData* GetAchievementData(AchievementID a_ID);

    /// For platforms that award something for the full set; this one does not.
    static void CheckCompleteAllAchievements() {}
};

/// Lets a scene's callback lists report an achievement.
class AchievementGetter : public engine::Component {
public:
    AchievementID m_AchievementID = AchievementID::HANGRY_BIRDS;

    void UpdateAchievement(int a_Count) { AchievementSystem::UpdateAchievementStatus(m_AchievementID, a_Count); }
};

} // namespace Corvel
