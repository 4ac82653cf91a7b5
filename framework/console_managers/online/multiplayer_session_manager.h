#pragma once

#include "framework/console_managers/online/multiplayer_session.h"

namespace QNT::ConsoleManagers {

/// Creates, joins and leaves sessions through its first module. Without one, creating and joining answer `NO_MODULE`
/// and leaving answers false, at once; the other requests give no answer.
class MultiplayerSessionManager : public ModularManagerBase<MultiplayerSessionManager, IMultiplayerSessionModule> {
public:
    /// Ids of the hidden chat messages that platform modules exchange.
    static constexpr int MULTIPLAYER_SESSION_RESERVATION_HIDDEN_CHAT_MESSAGE_ID = 99;
    static constexpr int MULTIPLAYER_SESSION_PLAYEDWITHME_HIDDEN_CHAT_MESSAGE_ID = 100;

    engine::Event<MultiplayerSession> OnMultiplayerSessionChanged;
    engine::Event<JoinSessionData> OnJoinMultiplayerFromInvite;

    void CreateNewMultiplayerSession(const ConsoleUser& a_User, MultiplayerSessionVisibility a_Visibility,
                                     const std::string& a_SessionID, int a_NumPlayers,
                                     const SessionProperties& a_CustomProperties, const SessionCallback& a_Callback);
    void JoinExistingMultiplayerSession(const ConsoleUser& a_User, const JoinSessionData& a_JoinSessionData,
                                        const SessionCallback& a_Callback);
    void InviteFriendsToSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                const std::string& a_InviteMessage);
    void ReserveSlotForUser(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                            const std::string& a_TargetUserUniqueID,
                            const SlotReservedCallback& a_SlotReservedCallback);
    /// Dropped unless it is meant for the last valid primary user.
    void ReceivedSlotReservationData(const std::string& a_ReservationId, const std::string& a_TargetUserUniqueID);
    void MultiplayerRoundStarted(const ConsoleUser& a_User, int a_GameplayMode);
    void MultiplayerRoundEnded(const ConsoleUser& a_User);
    void BecomeHost(const ConsoleUser& a_User, const MultiplayerSession& a_Session);
    void LeaveSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                      const LeaveSessionCallback& a_Callback);
    void MakeSessionHiddenFromFriends(const ConsoleUser& a_User, const MultiplayerSession& a_Session);

    /// Set by whoever created or joined a session, not by the manager.
    MultiplayerSession CurrentMultiplayerSession() const { return m_CurrentMultiplayerSession; }
    void SetCurrentMultiplayerSession(const MultiplayerSession& a_Session);
    JoinSessionData LastJoinedMultiplayerSessionData() const { return m_LastJoinedMultiplayerSessionData; }

    /// For modules. Until the game is ready for invites, the latest one is kept.
    void OnAcceptedJoinMultiplayerSessionInvite(const JoinSessionData& a_JoinSessionData);
    void ReadyForGameInviteEvents();

    Module GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;

private:
    JoinSessionData m_CachedJoinMultiplayerSessionDataFromInvite;
    MultiplayerSession m_CurrentMultiplayerSession;
    JoinSessionData m_LastJoinedMultiplayerSessionData;
    bool m_ReadyToFireJoinMultiplayerFromInviteEvent = false;
};

} // namespace QNT::ConsoleManagers
