/*
 * Defines what the session manager and its modules exchange: sessions and their users, the data
 * that says what to join, result codes and callbacks. Sessions and join data travel as shared
 * pointers to interfaces, so a platform can add its own data and still pass through code that
 * knows only the base. Results come through a callback rather than a return value, which lets a
 * module answer at once or later.
 */
#pragma once

#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

#include <optional>

namespace QNT::ConsoleManagers {

enum class MultiplayerSessionVisibility { Private, Friends };
// NO_MODULE is the manager's own answer to a create or join request when no module is registered.
enum class MultiplayerSessionErrorStatus { SUCCESS, SESSION_FULL, UNKNOWN_ERROR, NO_MODULE };

using SessionProperties = std::vector<std::pair<std::string, std::string>>;

class IMultiplayerSessionUser {
public:
    virtual ~IMultiplayerSessionUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual std::string UserDisplayName() const = 0;
};

class IMultiplayerSession {
public:
    virtual ~IMultiplayerSession() = default;

    // May be empty, as it is for the editor's session.
    virtual std::vector<std::shared_ptr<IMultiplayerSessionUser>> MultiplayerSessionUsers() const = 0;
    virtual std::string SessionID() const = 0;
    // A list of pairs, not a map: the order is kept, and the type does not stop a key from
    // appearing twice.
    virtual SessionProperties GetCustomProperties() const = 0;
    // Gives the concrete class's name unless overridden. The manager logs it when the current
    // session is set.
    virtual std::string ToString() const { return engine::TypeName(typeid(*this)); }
};

/// What to join.
class IJoinMultiplayerSessionData {
public:
    virtual ~IJoinMultiplayerSessionData() = default;

    // Answered by the type and not by a stored flag: the generic data says no, the editor's invite
    // says yes.
    virtual bool IsFromAGameInvite() const = 0;
};

// Code that holds only the base pointer has to cast to this type to read the session ID.
class GenericJoinMultiplayerSessionData : public IJoinMultiplayerSessionData {
public:
    explicit GenericJoinMultiplayerSessionData(std::string a_SessionID) : SessionID(std::move(a_SessionID)) {}

    bool IsFromAGameInvite() const override { return false; }

    std::string SessionID;
};

// Carries no session ID, only the fact that it is an invite, so it suits a module that does not
// read the join data, such as the editor's.
class EditorCheatInviteMultiplayerSessionData : public IJoinMultiplayerSessionData {
public:
    bool IsFromAGameInvite() const override { return true; }
};

using MultiplayerSession = std::shared_ptr<IMultiplayerSession>;
using JoinSessionData = std::shared_ptr<IJoinMultiplayerSessionData>;
using SessionCallback = engine::Delegate<void(MultiplayerSessionErrorStatus, MultiplayerSession)>;
using SlotReservedCallback = engine::Delegate<void(bool a_Success, const std::optional<std::string>& a_ReservationId,
                                                   const std::string& a_TargetUserUniqueID)>;
using LeaveSessionCallback = engine::Delegate<void(bool a_Success)>;

// Callbacks may be empty, so an implementation should answer through AnswerIfAsked or test them
// first.
class IMultiplayerSessionModule : public IModularModuleBase {
public:
    // The session in the answer can be null, as it is when the manager reports NO_MODULE, so the
    // status has to be checked before the session is used.
    virtual void CreateNewMultiplayerSession(const ConsoleUser& a_User, MultiplayerSessionVisibility a_Visibility,
                                             const std::string& a_SessionID, int a_NumPlayers,
                                             const SessionProperties& a_CustomProperties,
                                             const SessionCallback& a_Callback) = 0;
    virtual void JoinExistingMultiplayerSession(const ConsoleUser& a_User, const JoinSessionData& a_JoinSessionData,
                                                const SessionCallback& a_Callback) = 0;
    virtual void InviteFriendsToSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                        const std::string& a_InviteMessage) = 0;
    // The reservation ID in the answer is optional: the editor's refusal comes without one.
    virtual void ReserveSlotForUser(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                                    const std::string& a_TargetUserUniqueID,
                                    const SlotReservedCallback& a_SlotReservedCallback) = 0;
    // The manager calls this only when the target is its last valid primary user.
    virtual void ReceivedSlotReservationData(const std::string& a_ReservationId,
                                             const std::string& a_TargetUserUniqueID) = 0;
    virtual void MultiplayerRoundStarted(const ConsoleUser& a_User, int a_GameplayMode) = 0;
    virtual void MultiplayerRoundEnded(const ConsoleUser& a_User) = 0;
    virtual void BecomeHost(const ConsoleUser& a_User, const MultiplayerSession& a_Session) = 0;
    virtual void LeaveSession(const ConsoleUser& a_User, const MultiplayerSession& a_Session,
                              const LeaveSessionCallback& a_Callback) = 0;
    virtual void MakeSessionHiddenFromFriends(const ConsoleUser& a_User, const MultiplayerSession& a_Session) = 0;
};

} // namespace QNT::ConsoleManagers
