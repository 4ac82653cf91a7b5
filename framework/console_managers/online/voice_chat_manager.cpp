/*
 * Forwards voice chat requests to the primary module and hands it the caller's callback, which is
 * then the module's to call. Sessions take their own path: Initialise subscribes
 * RefreshMultiplayerSession to the session manager's change event, and that passes each new
 * session on. OnFrame differs from the rest in that it drives every module, not just the primary
 * one.
 */
#include "framework/console_managers/online/voice_chat_manager.h"

#include "framework/console_managers/online/multiplayer_session_manager.h"
#include "framework/console_managers/users/console_user_manager.h"

namespace QNT::ConsoleManagers {

void VoiceChatManager::StartVoiceChat(const VoiceChatCallback& a_OnVoiceChatStarted)
{
    if (const Module module = PrimaryModule())
        module->StartVoiceChat(a_OnVoiceChatStarted);
    else
        AnswerIfAsked(a_OnVoiceChatStarted);
}

void VoiceChatManager::EndVoiceChat()
{
    if (const Module module = PrimaryModule())
        module->EndVoiceChat();
}

std::optional<VoiceChatUsers> VoiceChatManager::GetVoiceChatUsers() const
{
    // None means there is no module, while an empty list means that the module reports no users.
    return PrimaryModule() ? std::optional(PrimaryModule()->GetVoiceChatUsers()) : std::nullopt;
}

// Takes its own copy, so the module sees one unchanged session even if the current one is replaced
// during the call.
void VoiceChatManager::RefreshMultiplayerSession(MultiplayerSession a_Session)
{
    if (const Module module = PrimaryModule())
        module->MultiplayerSessionUpdated(a_Session);
}

void VoiceChatManager::AddUserToChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                                            const VoiceChatCallback& a_OnUserAdded)
{
    if (const Module module = PrimaryModule())
        module->AddUserToChatChannel(a_User, a_ChatChannel, a_OnUserAdded);
    else
        AnswerIfAsked(a_OnUserAdded);
}

void VoiceChatManager::RemoveUserFromChatChannel(const ConsoleUser& a_User, int a_ChatChannel,
                                                 const VoiceChatCallback& a_OnUserRemoved)
{
    if (const Module module = PrimaryModule())
        module->RemoveUserFromChatChannel(a_User, a_ChatChannel, a_OnUserRemoved);
    else
        AnswerIfAsked(a_OnUserRemoved);
}

void VoiceChatManager::RemoveUserFromAllChatChannels(const ConsoleUser& a_User,
                                                     const ChannelsLeftCallback& a_OnUserRemoved)
{
    if (const Module module = PrimaryModule())
        module->RemoveUserFromAllChatChannels(a_User, a_OnUserRemoved);
}

void VoiceChatManager::AddAllLocallySignedInUsersToChatClient(int a_ChatChannel)
{
    // Walks a copy of the user list, since adding a user runs module code that may lead to a
    // sign-in or sign-out, and a change to the list itself would invalidate the loop.
    for (const ConsoleUser& user : std::vector(ConsoleUserManager::Instance()->AllUsers()))
        AddUserToChatChannel(user, a_ChatChannel);
}

void VoiceChatManager::Initialise()
{
    ModularManagerBase::Initialise();
    if (const engine::Ref<MultiplayerSessionManager> sessions = MultiplayerSessionManager::Instance()) {
        // Unsubscribing first keeps a repeated Initialise from leaving two subscriptions, which
        // would tell the module of each change twice.
        sessions->OnMultiplayerSessionChanged.Unsubscribe(*this, &VoiceChatManager::RefreshMultiplayerSession);
        sessions->OnMultiplayerSessionChanged.Subscribe(*this, &VoiceChatManager::RefreshMultiplayerSession);
    }
}

void VoiceChatManager::OnFrame()
{
    for (const Module& module : Modules())
        module->UpdateLoop();
}

} // namespace QNT::ConsoleManagers
