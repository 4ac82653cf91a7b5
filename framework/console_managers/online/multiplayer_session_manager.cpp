/*
 * Forwards session requests to the first registered module and keeps the state around them: the
 * current session, the last join data and an invite that came too early. Without a module, create,
 * join and leave still answer their callback with a failure. Accepted invites go out as an event
 * once ReadyForGameInviteEvents has been called; until then the latest one is cached. Creating or
 * joining does not change the current session here: that takes a call to
 * SetCurrentMultiplayerSession.
 */
#include "framework/console_managers/online/multiplayer_session_manager.h"

#include "framework/console_managers/online/editor_multiplayer_session_module.h"
#include "framework/console_managers/users/console_user_manager.h"

namespace QNT::ConsoleManagers {

using namespace engine;

void MultiplayerSessionManager::CreateNewMultiplayerSession(const ConsoleUser& a_User,
                                                            MultiplayerSessionVisibility a_Visibility,
                                                            const std::string& a_SessionID, int a_NumPlayers,
                                                            const SessionProperties& a_CustomProperties,
                                                            const SessionCallback& a_Callback)
{
    // The local shared pointer keeps the module alive for the whole call, even if a callback run
    // inside it destroys the manager.
    if (const Module module = PrimaryModule())
        module->CreateNewMultiplayerSession(a_User, a_Visibility, a_SessionID, a_NumPlayers, a_CustomProperties,
                                            a_Callback);
    else
        AnswerIfAsked(a_Callback, MultiplayerSessionErrorStatus::NO_MODULE, nullptr);
}

void MultiplayerSessionManager::JoinExistingMultiplayerSession(const ConsoleUser& a_User,
                                                               const JoinSessionData& a_JoinSessionData,
                                                               const SessionCallback& a_Callback)
{
    // Stored before the module runs, because a module may answer inside the call, as the editor's
    // does, and the callback may want this data. It stays set whether or not the join succeeds,
    // and without a module too.
    m_LastJoinedMultiplayerSessionData = a_JoinSessionData;
    if (const Module module = PrimaryModule())
        module->JoinExistingMultiplayerSession(a_User, a_JoinSessionData, a_Callback);
    else
        AnswerIfAsked(a_Callback, MultiplayerSessionErrorStatus::NO_MODULE, nullptr);
}

void MultiplayerSessionManager::InviteFriendsToSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                                       const std::string& a_InviteMessage)
{
    // There is no callback to answer, so without a module the request ends here. The round, host
    // and hide requests below work the same way.
    if (const Module module = PrimaryModule())
        module->InviteFriendsToSession(a_User, a_Session, a_InviteMessage);
}

void MultiplayerSessionManager::ReserveSlotForUser(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                                   const std::string& a_TargetUserUniqueID,
                                                   const SlotReservedCallback& a_SlotReservedCallback)
{
    if (const Module module = PrimaryModule())
        module->ReserveSlotForUser(a_User, a_Session, a_TargetUserUniqueID, a_SlotReservedCallback);
}

void MultiplayerSessionManager::ReceivedSlotReservationData(const std::string& a_ReservationId,
                                                            const std::string& a_TargetUserUniqueID)
{
    // Each of these steps gives null if the one before it did. A non-null user therefore implies a
    // module, which is why the test below does not check the module again.
    const Module module = PrimaryModule();
    const Ref<ConsoleUserManager> users = module ? ConsoleUserManager::Instance() : nullptr;
    const ConsoleUser user = users ? users->LastValidPrimaryUser() : nullptr;
    // Reservations for anyone else are dropped: if the last valid primary user is A and the data
    // names B, the module hears nothing.
    if (user && user->UserUniqueID() == a_TargetUserUniqueID)
        module->ReceivedSlotReservationData(a_ReservationId, a_TargetUserUniqueID);
}

void MultiplayerSessionManager::MultiplayerRoundStarted(const ConsoleUser& a_User, int a_GameplayMode)
{
    // The mode is passed on as a plain number, without a range check, so its meaning is between
    // the caller and the module.
    if (const Module module = PrimaryModule())
        module->MultiplayerRoundStarted(a_User, a_GameplayMode);
}

void MultiplayerSessionManager::MultiplayerRoundEnded(const ConsoleUser& a_User)
{
    if (const Module module = PrimaryModule())
        module->MultiplayerRoundEnded(a_User);
}

void MultiplayerSessionManager::BecomeHost(const ConsoleUser& a_User, const MultiplayerSession& a_Session)
{
    if (const Module module = PrimaryModule())
        module->BecomeHost(a_User, a_Session);
}

void MultiplayerSessionManager::LeaveSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                             const LeaveSessionCallback& a_Callback)
{
    // This callback carries only a success flag, so a missing module shows as false and cannot be
    // told from a leave that failed.
    if (const Module module = PrimaryModule())
        module->LeaveSession(a_User, a_Session, a_Callback);
    else
        AnswerIfAsked(a_Callback, false);
}

void MultiplayerSessionManager::MakeSessionHiddenFromFriends(const ConsoleUser& a_User,
                                                             const MultiplayerSession& a_Session)
{
    if (const Module module = PrimaryModule())
        module->MakeSessionHiddenFromFriends(a_User, a_Session);
}

void MultiplayerSessionManager::SetCurrentMultiplayerSession(const MultiplayerSession& a_Session)
{
    // Stored before the event, so a listener that reads the current session finds the new one.
    // Null is accepted and clears it. There is no comparison with the old value: setting the same
    // session twice raises the event twice.
    m_CurrentMultiplayerSession = a_Session;
    Log::Message("Setting current multiplayer session: " + (a_Session ? a_Session->ToString() : "NULL"));
    OnMultiplayerSessionChanged.Invoke(a_Session);
}

void MultiplayerSessionManager::OnAcceptedJoinMultiplayerSessionInvite(const JoinSessionData& a_JoinSessionData)
{
    // Applying typeid to a dereferenced null pointer throws, so the null case gets its own text in
    // the log.
    const IJoinMultiplayerSessionData* data = a_JoinSessionData.get();
    Log::Message("Accepted join multiplayer session. Firing event. IJoinMultiplayerSessionData = " +
                 (data ? TypeName(typeid(*data)) : "NULL"));
    // Only one early invite is kept: if A and then B are accepted before the game is ready, B
    // replaces A and is the one raised later.
    if (m_ReadyToFireJoinMultiplayerFromInviteEvent)
        OnJoinMultiplayerFromInvite.Invoke(a_JoinSessionData);
    else
        m_CachedJoinMultiplayerSessionDataFromInvite = a_JoinSessionData;
}

void MultiplayerSessionManager::ReadyForGameInviteEvents()
{
    // Must be set before the replay below, which goes back through the accept method; with the
    // flag still false the invite would only be cached again.
    m_ReadyToFireJoinMultiplayerFromInviteEvent = true;
    // The exchange empties the cache before the event is raised, so a listener that calls this
    // method again does not get the same invite twice. With nothing cached, only the flag changes.
    if (const JoinSessionData invite = std::exchange(m_CachedJoinMultiplayerSessionDataFromInvite, nullptr))
        OnAcceptedJoinMultiplayerSessionInvite(invite);
}

// The platform is ignored, so automatic registration finds a module even for Unknown, where the
// achievements manager returns null. Each call makes a new one.
MultiplayerSessionManager::Module MultiplayerSessionManager::GetModuleForPlatform(SupportedModulePlatforms)
{
    return std::make_shared<EditorMultiplayerSessionModule>();
}

} // namespace QNT::ConsoleManagers
