#pragma once

#include "engine/scene/data_asset.h"
#include "framework/console_managers/achievements/achievement_data.h"
#include "game/shell/achievements/achievement_system.h"

#include <map>
#include <optional>

namespace Corvel {

/// The authored table of achievements.
class AchievementSystemInfo : public engine::DataAsset {
public:
    static constexpr const char* RESOURCE_NAME = "AchievementSystemInfo";

    struct AchievementInputData {
        AchievementID m_ID = AchievementID::HANGRY_BIRDS;
        std::string m_Title;
        /// Shown once unlocked.
        std::string m_Description;
        std::string m_DescriptionLocked;
        /// The count at which it is complete.
        int m_Total = 0;
        std::string m_GooglePlayGamesID;
        /// Not passed on: that store uses the achievement's number.
        std::string m_SteamID;
        std::string m_IOSGameCenterID;
    };

    using Dictionary = std::map<AchievementID, QNT::ConsoleManagers::AchievementData>;

    std::vector<AchievementInputData> m_achivementInputData;

    /// Built on first use.
    const Dictionary& AchievementDictionary()
    {
        if (!m_achievementDictionary)
            Validate();
        return *m_achievementDictionary;
    }

    /// Rebuilds the dictionary.
    void Validate()
    {
        m_achievementDictionary.emplace();
        for (const AchievementInputData& row : m_achivementInputData)
            m_achievementDictionary->try_emplace(row.m_ID, int(row.m_ID) + 1, row.m_Title, row.m_Description,
                                                 row.m_DescriptionLocked, row.m_Total, row.m_GooglePlayGamesID,
                                                 row.m_IOSGameCenterID);
    }

private:
    std::optional<Dictionary> m_achievementDictionary;
};

} // namespace Corvel
