/*
 * Queues service managers until the root has started, then initialises them. A manager that
 * registers early waits in a list, which OnStart walks after initialising the root itself; one
 * that registers later is initialised inside its own registration call. Once running, the root
 * passes the frame tick to its own modules. The configuration is independent of this and is
 * fetched when first asked for.
 */
#include "framework/console_managers/root_console_manager.h"

#include "engine/scene/resources.h"

namespace QNT::ConsoleManagers {

using namespace engine;

void RootConsoleManager::RegisterModularManagerForAutoInitialisation(IModularManagerInitialisable& a_Manager)
{
    if (IsInitialised())
        AutoInitialiseModularManager(a_Manager);
    else
        m_ModularManagersToInitialise.emplace_back(a_Manager);
}

ConsoleManagerConfig& RootConsoleManager::ConsoleManagerConfig()
{
    using Config = ConsoleManagers::ConsoleManagerConfig;
    if (!m_ConsoleManagerConfig)
        m_ConsoleManagerConfig = Resources::Load<Config>(Config::RESOURCE_NAME);
    if (!m_ConsoleManagerConfig) {
        Log::Error(
            fmt::format("There is no console manager configuration at the resource path [{}]. Using the defaults.",
                        Config::RESOURCE_NAME),
            this);
        // Kept in the same member as a loaded asset, so the next call finds it set and neither
        // loads nor logs again.
        m_ConsoleManagerConfig = Resources::Create<Config>();
    }
    return *m_ConsoleManagerConfig;
}

void RootConsoleManager::OnStart()
{
    // From here on the root counts as initialised, so nothing joins the queue while it is walked.
    AutoInitialiseModularManager(*this);
    for (const Ref<IModularManagerInitialisable>& manager : m_ModularManagersToInitialise) {
        // An entry whose reference no longer holds a manager is passed over.
        if (manager)
            AutoInitialiseModularManager(*manager);
    }
}

void RootConsoleManager::OnFrame()
{
    for (const Module& module : Modules())
        module->UpdateLoop();
}

void RootConsoleManager::AutoInitialiseModularManager(IModularManagerInitialisable& a_Manager)
{
    // Modules come first, so that Initialise runs after the manager has had the chance to register
    // them.
    a_Manager.AutomaticallyRegisterModules();
    a_Manager.Initialise();
}

} // namespace QNT::ConsoleManagers
