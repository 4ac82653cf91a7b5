/*
 * Answers session requests without any network: creating and joining succeed with a new empty
 * session, leaving succeeds, and reserving a slot is refused. The answers are given before the
 * request returns, so a caller must be ready for its callback to run inside its own call. No state
 * is kept between calls, and the requests without a callback do nothing.
 */
#pragma once

#include "framework/console_managers/online/multiplayer_session.h"

namespace QNT::ConsoleManagers {

// Each instance gives the same ID, so two of these sessions cannot be told apart by it.
class EditorMultiplayerSession : public IMultiplayerSession {
public:
    std::vector<std::shared_ptr<IMultiplayerSessionUser>> MultiplayerSessionUsers() const override { return {}; }
    std::string SessionID() const override { return "EditorSession"; }
    SessionProperties GetCustomProperties() const override { return {}; }
};

/// Creates, joins and leaves empty sessions at once, and has no slots to reserve.
class EditorMultiplayerSessionModule : public IMultiplayerSessionModule {
public:
    void Initialise(engine::Component&) override {}
    void Shutdown() override {}
    void InviteFriendsToSession(const ConsoleUser&, const MultiplayerSession&, const std::string&) override {}
    void ReceivedSlotReservationData(const std::string&, const std::string&) override {}
    void MultiplayerRoundStarted(const ConsoleUser&, int) override {}
    void MultiplayerRoundEnded(const ConsoleUser&) override {}
    void BecomeHost(const ConsoleUser&, const MultiplayerSession&) override {}
    void MakeSessionHiddenFromFriends(const ConsoleUser&, const MultiplayerSession&) override {}

    void CreateNewMultiplayerSession(const ConsoleUser&, MultiplayerSessionVisibility, const std::string&, int,
                                     const SessionProperties&, const SessionCallback& a_Callback) override
    {
        // The requested ID, visibility, player count and properties are dropped; the session
        // reports its fixed ID and no properties.
        AnswerIfAsked(a_Callback, MultiplayerSessionErrorStatus::SUCCESS, std::make_shared<EditorMultiplayerSession>());
    }

    void JoinExistingMultiplayerSession(const ConsoleUser&, const JoinSessionData&,
                                        const SessionCallback& a_Callback) override
    {
        // The join data is not looked at, so even a null one succeeds.
        AnswerIfAsked(a_Callback, MultiplayerSessionErrorStatus::SUCCESS, std::make_shared<EditorMultiplayerSession>());
    }

    void ReserveSlotForUser(const ConsoleUser&, const MultiplayerSession&, const std::string& a_TargetUserUniqueID,
                            const SlotReservedCallback& a_SlotReservedCallback) override
    {
        // A refusal has no reservation ID. The target's ID is handed back so that the caller can
        // tell which request this answers.
        AnswerIfAsked(a_SlotReservedCallback, false, std::nullopt, a_TargetUserUniqueID);
    }

    void LeaveSession(const ConsoleUser&, const MultiplayerSession&, const LeaveSessionCallback& a_Callback) override
    {
        AnswerIfAsked(a_Callback, true);
    }
};

} // namespace QNT::ConsoleManagers
