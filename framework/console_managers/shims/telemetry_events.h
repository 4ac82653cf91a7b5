#pragma once

#include "engine/core/guid.h"
#include "engine/math/vector.h"

namespace DataPlatform {

class EventsManifest {
public:
    /// The XML document that declares the events below to the console's telemetry service.
    static const std::string& Data();
};

/// One sender for each event of the manifest. Each takes the user's id and the player session first. Nothing is sent
/// on this platform.
class Events {
public:
    using Text = std::string_view;
    using Id = const engine::Guid&;
    using Position = engine::Vector3;

    static void SendAchievementEvent(Text, Id, int /*a_AchievementID*/, int /*a_ProgressCount*/) {}
    static void SendAchievementUpdate(Text, Id, Text /*a_AchievementId*/, int /*a_PercentComplete*/) {}
    static void SendEnemyDefeated(Text, Id, int /*a_SectionId*/, int /*a_EnemyId*/, Position /*a_Where*/) {}
    static void SendGameProgress(Text, Id, float /*a_CompletionPercent*/) {}
    static void SendItemAcquired(Text, Id, int /*a_ItemId*/, int /*a_Count*/, Position /*a_Where*/) {}
    static void SendItemUsed(Text, Id, int /*a_ItemId*/, int /*a_Count*/, Position /*a_Where*/) {}
    static void SendMediaUsage(Text, Id, Text /*a_MediaId*/, float /*a_SecondsPlayed*/) {}
    static void SendMultiplayerRoundEnd(Text, Id, Id /*a_RoundId*/, int /*a_GameplayModeId*/, float /*a_Seconds*/,
                                        int /*a_ExitStatusId*/)
    {
    }
    static void SendMultiplayerRoundStart(Text, Id, Id /*a_RoundId*/, int /*a_GameplayModeId*/) {}
    static void SendObjectiveEnd(Text, Id, int /*a_SectionId*/, int /*a_ObjectiveId*/, int /*a_ExitStatusId*/) {}
    static void SendObjectiveStart(Text, Id, int /*a_SectionId*/, int /*a_ObjectiveId*/) {}
    static void SendPageAction(Text, Id, Text /*a_Page*/, int /*a_ActionTypeId*/) {}
    static void SendPageView(Text, Id, Text /*a_Page*/, Text /*a_PreviousPage*/) {}
    static void SendPlayerDefeated(Text, Id, int /*a_SectionId*/, int /*a_EnemyId*/, Position /*a_Where*/) {}
    static void SendPlayerSessionEnd(Text, Id, int /*a_ExitStatusId*/) {}
    static void SendPlayerSessionPause(Text, Id) {}
    static void SendPlayerSessionResume(Text, Id, int /*a_GameplayModeId*/) {}
    static void SendPlayerSessionStart(Text, Id, int /*a_GameplayModeId*/) {}
    static void SendPlayerSpawned(Text, Id, int /*a_SectionId*/, Position /*a_Where*/) {}
    static void SendPuzzleSolved(Text, Id, int /*a_PuzzleId*/, float /*a_Seconds*/) {}
    static void SendSectionEnd(Text, Id, int /*a_SectionId*/, int /*a_ExitStatusId*/) {}
    static void SendSectionStart(Text, Id, int /*a_SectionId*/) {}
    static void SendViewOffer(Text, Id, Id /*a_OfferId*/, Id /*a_ProductId*/) {}
};

} // namespace DataPlatform
