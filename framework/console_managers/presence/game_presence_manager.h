#pragma once

#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

#include <optional>

namespace QNT::ConsoleManagers {

struct PresenceOption {
    /// What the game asks for it by.
    int m_PresenceUniqueID = 0;
    /// What the platform knows it by.
    std::string m_PresenceStringID;
    std::string m_PresenceNiceName;

    std::string ToString() const;
    bool operator==(const PresenceOption&) const = default;
};

class IGamePresenceModule : public IModularModuleBase {
public:
    virtual void UpdatePresence(const ConsoleUser& a_User, const PresenceOption& a_PresenceOption) = 0;
};

/// Tells every module what each signed-in user is doing; a module or a user that comes later is told too.
class GamePresenceManager : public ModularManagerBase<GamePresenceManager, IGamePresenceModule> {
public:
    using PresenceOption = ConsoleManagers::PresenceOption;

    /// The current option stays as it was, though no entry of the new table is that option itself.
    void SetPresenceOptions(std::vector<PresenceOption> a_Options)
    {
        m_AllPresenceOptions = std::move(a_Options);
        m_CurrentEntry.reset();
    }

    /// An id that the table lacks is a logged error. The current option is not sent again.
    void UpdatePresence(int a_PresenceUniqueID);
    void ForceRefreshPresence();

    void Initialise() override;
    void RegisterNewModule(const Module& a_Module) override;

private:
    void OnComponentDestroyed() override;
    /// An option is the current one only as the same entry of the same table, not by equal values.
    void UpdatePresence(PresenceOption a_Option, std::optional<std::size_t> a_Entry);
    void UpdatePresenceForUser(const ConsoleUser& a_User);

    std::optional<std::vector<PresenceOption>> m_AllPresenceOptions;
    std::optional<PresenceOption> m_CurrentPresenceOption;
    /// Where the current option stands in the table; none once the table has been replaced.
    std::optional<std::size_t> m_CurrentEntry;
};

} // namespace QNT::ConsoleManagers
