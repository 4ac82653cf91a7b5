/*
 * Holds the parts of the manager template that do not depend on its parameters, which keeps the
 * root manager and the enum reflection out of the header. A newly created manager is handed to the
 * root manager here, and the template's start-up steps log through the two Report functions.
 */
#include "framework/console_managers/modular_manager_base.h"

#include "engine/reflection/reflect_enum.h"
#include "framework/console_managers/root_console_manager.h"

namespace QNT::ConsoleManagers {

using namespace engine;

// Must list the same values as the enum in the header; the warning below prints these names.
ENGINE_REFLECT_ENUM(SupportedModulePlatforms, Editor, Steam, XboxOne, PS4, WiiU, GooglePlay, Windows10, Switch, IOS,
                    Unknown)

void detail::RegisterWithRootManager(IModularManagerInitialisable& a_Manager)
{
    // Without a root manager nothing is registered, and the new manager stays uninitialised until
    // something calls it directly.
    if (const Ref<RootConsoleManager> root = RootConsoleManager::Instance())
        root->RegisterModularManagerForAutoInitialisation(a_Manager);
}

void detail::ReportMissingModule(const Component& a_Manager, SupportedModulePlatforms a_Platform)
{
    // On a reference to a polymorphic object typeid gives the concrete manager's type, so the log
    // names that and not Component.
    Log::Warning(fmt::format("Module to register for platform [{}] is null for manager [{}].", EnumName(a_Platform),
                             TypeName(typeid(a_Manager))),
                 &a_Manager);
}

void detail::ReportInitialising(const Component& a_Manager, std::size_t a_ModuleCount)
{
    Log::Message(fmt::format("Initialising Modular Manager [{}]. Have a total of {} modules.",
                             TypeName(typeid(a_Manager)), a_ModuleCount),
                 &a_Manager);
}

// The action is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle by the time the wait is over.
Routine CallFunctionDelayedRoutine(int a_FrameDelay, std::function<void()> a_Action)
{
    if (a_FrameDelay > 0)
        co_await WaitForFrames{a_FrameDelay};
    a_Action();
}

} // namespace QNT::ConsoleManagers
