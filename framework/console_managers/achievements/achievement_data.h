/*
 * Holds one achievement's texts, target and per-service IDs, and decides from a progress count
 * whether it is complete. The shorter constructor delegates to the full one, so both fill the
 * fields in the same way. Progress itself is not kept here: whoever tracks it passes it in.
 */
#pragma once

#include <string>

namespace QNT::ConsoleManagers {

struct AchievementData {
    AchievementData() = default;

    // The unlocked text comes before the locked one. Both are plain strings, so swapped arguments
    // still compile.
    AchievementData(int a_ID, std::string a_Title, std::string a_DescriptionUnlocked, std::string a_DescriptionLocked,
                    int a_Total, std::string a_GooglePlayGamesID, std::string a_SteamID, std::string a_IOSGameCenterID)
        : m_ID(a_ID), m_Title(std::move(a_Title)), m_Description(std::move(a_DescriptionUnlocked)),
          m_DescriptionLocked(std::move(a_DescriptionLocked)), m_Total(a_Total),
          m_GooglePlayGamesID(std::move(a_GooglePlayGamesID)), m_SteamID(std::move(a_SteamID)),
          m_IOSGameCenterID(std::move(a_IOSGameCenterID))
    {
    }

    /// With the achievement's number as `m_SteamID`.
    AchievementData(int a_ID, std::string a_Title, std::string a_DescriptionUnlocked, std::string a_DescriptionLocked,
                    int a_Total, std::string a_GooglePlayGamesID, std::string a_IOSGameCenterID)
        : AchievementData(a_ID, std::move(a_Title), std::move(a_DescriptionUnlocked), std::move(a_DescriptionLocked),
                          a_Total, std::move(a_GooglePlayGamesID), std::to_string(a_ID), std::move(a_IOSGameCenterID))
    {
    }

    // Reaching the total is enough: with a total of 10, a count of 9 is not complete, while 10 and
    // 12 are. The default total of 0 is met by a count of 0.
    bool IsCompleted(int a_Count) const { return a_Count >= m_Total; }

    int m_ID = 0;
    std::string m_Title;
    /// Shown once unlocked.
    std::string m_Description;
    std::string m_DescriptionLocked;
    /// The progress at which it completes.
    int m_Total = 0;
    std::string m_GooglePlayGamesID;
    std::string m_SteamID;
    std::string m_IOSGameCenterID;
};

} // namespace QNT::ConsoleManagers
