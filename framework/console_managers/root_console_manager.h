#pragma once

#include "framework/console_managers/console_manager_config.h"
#include "framework/console_managers/modular_manager_base.h"

namespace QNT::ConsoleManagers {

class IRootConsoleModule : public IModularModuleBase {
public:
    /// Every frame.
    virtual void UpdateLoop() = 0;
};

/// Initialises the service managers: when it starts, those that have registered, in that order; later ones at once.
class RootConsoleManager : public ModularManagerBase<RootConsoleManager, IRootConsoleModule> {
public:
    void RegisterModularManagerForAutoInitialisation(IModularManagerInitialisable& a_Manager);

    /// Loaded on first use. A missing asset is reported once and replaced by the defaults.
    ConsoleManagers::ConsoleManagerConfig& ConsoleManagerConfig();

private:
    void OnComponentCreated() override { PersistentComponentSingleton::OnComponentCreated(); }
    void OnStart() override;
    void OnFrame() override;

    static void AutoInitialiseModularManager(IModularManagerInitialisable& a_Manager);

    std::vector<engine::Ref<IModularManagerInitialisable>> m_ModularManagersToInitialise;
    engine::Ref<ConsoleManagers::ConsoleManagerConfig> m_ConsoleManagerConfig;
};

} // namespace QNT::ConsoleManagers
