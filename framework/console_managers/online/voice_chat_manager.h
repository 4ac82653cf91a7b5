/*
 * Declares the contract between the game, the voice chat manager and the platform modules. The
 * game calls the manager, which passes requests to an IVoiceChatModule; that in turn describes the
 * people in the chat as IVoiceChatUser objects. Completion is reported through callbacks, which a
 * module must call itself once it has been given them.
 */
#pragma once

#include "framework/console_managers/online/multiplayer_session.h"

namespace QNT::ConsoleManagers {

// Handed out by shared pointer, so a user object can outlive the list it came in, and the module's
// own hold on it.
class IVoiceChatUser {
public:
    virtual ~IVoiceChatUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual bool IsPlayerTalking() const = 0;
    virtual bool IsPlayerMuted() const = 0;
    virtual bool IsChatAllowed() const = 0;
    virtual void ToggleMutePlayer() = 0;
    virtual void SetHasPlayerPushedToTalk(bool a_IsPushed) = 0;
};

using VoiceChatUsers = std::vector<std::shared_ptr<IVoiceChatUser>>;
using VoiceChatCallback = engine::Delegate<void()>;
using ChannelsLeftCallback = engine::Delegate<void(const std::vector<int>& a_ChatChannels)>;

class IVoiceChatModule : public IModularModuleBase {
public:
    virtual void StartVoiceChat(const VoiceChatCallback& a_OnVoiceChatStarted) = 0;
    virtual void EndVoiceChat() = 0;
    // Called from the manager's OnFrame on every registered module, so a module that is not the
    // primary one gets this call too.
    virtual void UpdateLoop() = 0;
    virtual VoiceChatUsers GetVoiceChatUsers() = 0;
    // Comes from the session manager's change event or from a direct call to
    // RefreshMultiplayerSession.
    virtual void MultiplayerSessionUpdated(const MultiplayerSession& a_Session) = 0;
    virtual void AddUserToChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                                      const VoiceChatCallback& a_OnUserAdded) = 0;
    virtual void RemoveUserFromChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                                           const VoiceChatCallback& a_OnUserRemoved) = 0;
    virtual void RemoveUserFromAllChatChannels(const ConsoleUser& a_User,
                                               const ChannelsLeftCallback& a_OnUserRemoved) = 0;
};

/// Runs voice chat through its first module, and keeps that told of the current multiplayer session. Without a
/// module, starting and single channel changes complete at once, and the other requests give no answer.
class VoiceChatManager : public ModularManagerBase<VoiceChatManager, IVoiceChatModule> {
public:
    /// Kept for the modules and the game's settings to share.
    float m_LastDBLevel = 0;
    float m_OpenMicMinimumPercentage = 0;

    // Tells only that a module exists, not that a chat has been started or that a user may talk.
    bool IsVoiceChatPossible() const { return PrimaryModule() != nullptr; }
    void StartVoiceChat(const VoiceChatCallback& a_OnVoiceChatStarted = {});
    void EndVoiceChat();
    std::optional<VoiceChatUsers> GetVoiceChatUsers() const;
    // Also the handler of the session event, so its parameter has to go on fitting what that event
    // sends.
    void RefreshMultiplayerSession(MultiplayerSession a_Session);

    void AddUserToChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                              const VoiceChatCallback& a_OnUserAdded = {});
    void RemoveUserFromChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                                   const VoiceChatCallback& a_OnUserRemoved = {});
    void RemoveUserFromAllChatChannels(const ConsoleUser& a_User, const ChannelsLeftCallback& a_OnUserRemoved);
    // Gives no sign of completion, since the single additions are made without a callback.
    void AddAllLocallySignedInUsersToChatClient(int a_ChatChannel);

    void Initialise() override;

private:
    void OnFrame() override;
};

} // namespace QNT::ConsoleManagers
