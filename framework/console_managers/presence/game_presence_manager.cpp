/*
 * Keeps one current presence option and sends it to the modules for the signed-in users. An update
 * looks the id up in the table, remembers the option and its position, then goes through the users
 * and, for each, the modules. Users who sign in later arrive through the user manager's event, and
 * modules that register later are caught up in RegisterNewModule. The position is what tells a
 * repeated request from a new one.
 */
#include "framework/console_managers/presence/game_presence_manager.h"

#include "framework/console_managers/users/console_user_manager.h"

namespace QNT::ConsoleManagers {

using namespace engine;

namespace {

/// A copy, since a module may sign a user in or out while it is told.
std::vector<ConsoleUser> SignedInUsers()
{
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    return users ? users->AllUsers() : std::vector<ConsoleUser>();
}

} // namespace

std::string PresenceOption::ToString() const
{
    return fmt::format("PresenceOption [{} | {} | {}]", m_PresenceUniqueID, m_PresenceStringID, m_PresenceNiceName);
}

void GamePresenceManager::UpdatePresence(int a_PresenceUniqueID)
{
    if (!m_AllPresenceOptions) {
        Log::Error("No presence options exist! Cannot update presence.", this);
        return;
    }
    // With duplicate ids the first entry wins, and its index becomes the identity of the option.
    const auto option =
        std::ranges::find(*m_AllPresenceOptions, a_PresenceUniqueID, &PresenceOption::m_PresenceUniqueID);
    if (option != m_AllPresenceOptions->end())
        UpdatePresence(*option, std::size_t(option - m_AllPresenceOptions->begin()));
    else
        Log::Error(fmt::format("No presence option with ID [{}] exists! Cannot update presence.", a_PresenceUniqueID),
                   this);
}

void GamePresenceManager::ForceRefreshPresence()
{
    // Emptying the current option first is what gets the resend past the early return in
    // UpdatePresence. The old position is passed along, so that a later request for the same entry
    // still counts as a repeat.
    if (const std::optional<PresenceOption> option = std::exchange(m_CurrentPresenceOption, std::nullopt))
        UpdatePresence(*option, std::exchange(m_CurrentEntry, std::nullopt));
}

void GamePresenceManager::Initialise()
{
    ModularManagerBase::Initialise();
    if (const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance()) {
        // UpdatePresence calls Initialise each time, so the handler is removed before it is added;
        // otherwise a sign-in would be handled once for every earlier call.
        users->OnConsoleUserSignedIn.Unsubscribe(*this, &GamePresenceManager::UpdatePresenceForUser);
        users->OnConsoleUserSignedIn.Subscribe(*this, &GamePresenceManager::UpdatePresenceForUser);
    }
}

void GamePresenceManager::RegisterNewModule(const Module& a_Module)
{
    ModularManagerBase::RegisterNewModule(a_Module);
    // Only the new module is told, as the others already have the option. Before initialisation
    // nothing is sent.
    if (const std::optional<PresenceOption> option = m_CurrentPresenceOption; option && IsInitialised()) {
        for (const ConsoleUser& user : SignedInUsers())
            a_Module->UpdatePresence(user, *option);
    }
}

void GamePresenceManager::OnComponentDestroyed()
{
    ModularManagerBase::OnComponentDestroyed();
    if (const Ref<ConsoleUserManager> users = ConsoleUserManager::RegisteredInstance())
        users->OnConsoleUserSignedIn.Unsubscribe(*this, &GamePresenceManager::UpdatePresenceForUser);
}

void GamePresenceManager::UpdatePresence(PresenceOption a_Option, std::optional<std::size_t> a_Entry)
{
    if (!m_AllPresenceOptions) {
        Log::Error("No presence options exist! Cannot update presence!", this);
        return;
    }
    Initialise();
    // If entry 2 is current and is asked for again, nothing is sent. After SetPresenceOptions the
    // remembered position is empty, so entry 2 of the new table is sent even if its values are the
    // same. The test of a_Entry matters because two empty optionals compare equal.
    if (m_CurrentPresenceOption && a_Entry && a_Entry == m_CurrentEntry)
        return;
    Log::Message(fmt::format("Setting presence to [{}] (was [{}]).", a_Option.ToString(),
                             m_CurrentPresenceOption ? m_CurrentPresenceOption->ToString() : ""));
    // Must be set before the loop, since UpdatePresenceForUser reads the option from the member.
    m_CurrentPresenceOption = std::move(a_Option);
    m_CurrentEntry = a_Entry;
    for (const ConsoleUser& user : SignedInUsers())
        UpdatePresenceForUser(user);
}

void GamePresenceManager::UpdatePresenceForUser(const ConsoleUser& a_User)
{
    for (const Module& module : Modules()) {
        // Read afresh for each module: if one of them changes the presence while it is told, the
        // next gets the newer option, not the outdated one. The copy stays valid through the call.
        // With no option set, a user who signs in causes no call.
        if (const std::optional<PresenceOption> option = m_CurrentPresenceOption)
            module->UpdatePresence(a_User, *option);
    }
}

} // namespace QNT::ConsoleManagers
