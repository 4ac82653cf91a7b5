#pragma once

#include "framework/core/singletons/persistent_component_singleton.h"

namespace QNT::ConsoleManagers {

enum class SupportedModulePlatforms { Editor, Steam, XboxOne, PS4, WiiU, GooglePlay, Windows10, Switch, IOS, Unknown };

/// Base of every module: one platform's implementation of one service.
class IModularModuleBase {
public:
    virtual ~IModularModuleBase() = default;

    /// With the manager that owns the module.
    virtual void Initialise(engine::Component& a_Manager) = 0;
    virtual void Shutdown() = 0;
};

/// What the root manager needs of a manager.
class IModularManagerInitialisable {
public:
    virtual ~IModularManagerInitialisable() = default;

    virtual void Initialise() = 0;
    virtual void AutomaticallyRegisterModules() = 0;
};

namespace detail {

void RegisterWithRootManager(IModularManagerInitialisable& a_Manager);
void ReportMissingModule(const engine::Component& a_Manager, SupportedModulePlatforms a_Platform);
void ReportInitialising(const engine::Component& a_Manager, std::size_t a_ModuleCount);

} // namespace detail

/// Base of a service manager: a persistent singleton that forwards requests to its modules. It registers with the
/// root manager when it is created, and has no module until the root has started.
template <class TManager, class TModule>
class ModularManagerBase : public PersistentComponentSingleton<TManager>, public IModularManagerInitialisable {
public:
    using Module = std::shared_ptr<TModule>;

    static constexpr SupportedModulePlatforms CurrentPlatform() { return SupportedModulePlatforms::Unknown; }

    /// A module that comes after initialisation is initialised at once.
    virtual void RegisterNewModule(const Module& a_Module)
    {
        if (!a_Module)
            throw std::invalid_argument("A module to register is missing.");
        m_ModulesList.push_back(a_Module);
        if (m_IsInitialised)
            a_Module->Initialise(*this);
    }

    /// Only the first call counts.
    void Initialise() override
    {
        if (std::exchange(m_IsInitialised, true))
            return;
        detail::ReportInitialising(*this, m_ModulesList.size());
        for (const Module& module : Modules())
            module->Initialise(*this);
        std::exchange(OnInitialised_Private, {}).Invoke();
    }

    void AutomaticallyRegisterModules() override
    {
        if (const Module module = GetModuleForPlatform(CurrentPlatform()))
            RegisterNewModule(module);
        else
            detail::ReportMissingModule(*this, CurrentPlatform());
    }

    /// A new module, or none where the platform lacks the service.
    virtual Module GetModuleForPlatform(SupportedModulePlatforms) { return nullptr; }

    void FireOnInitialisedOrNow(const engine::Delegate<void()>& a_Action)
    {
        if (a_Action && m_IsInitialised)
            a_Action();
        else if (a_Action)
            OnInitialised_Private.Subscribe(a_Action);
    }

    /// The first module that is a `T`, or none.
    template <class T> std::shared_ptr<T> GetModuleOfType() const
    {
        for (const Module& module : m_ModulesList) {
            if (auto match = std::dynamic_pointer_cast<T>(module))
                return match;
        }
        return nullptr;
    }

protected:
    void OnComponentCreated() override
    {
        PersistentComponentSingleton<TManager>::OnComponentCreated();
        detail::RegisterWithRootManager(*this);
    }

    void OnComponentDestroyed() override
    {
        for (const Module& module : Modules())
            module->Shutdown();
    }

    bool IsInitialised() const { return m_IsInitialised; }

    /// In registration order. A copy, so that a module may register another while the list is walked.
    std::vector<Module> Modules() const { return m_ModulesList; }

    /// The first registered module, or none.
    Module PrimaryModule() const { return m_ModulesList.empty() ? nullptr : m_ModulesList.front(); }

private:
    std::vector<Module> m_ModulesList;
    engine::Event<> OnInitialised_Private;
    bool m_IsInitialised = false;
};

/// For answers that must not arrive inside their request. A delay of 0 or less runs the action in the first step.
engine::Routine CallFunctionDelayedRoutine(int a_FrameDelay, std::function<void()> a_Action);

/// Callbacks are optional, and one whose owner has been destroyed counts as not given.
template <class Callback, class... Args> void AnswerIfAsked(const Callback& a_Callback, Args&&... a_Args)
{
    if (a_Callback)
        a_Callback(std::forward<Args>(a_Args)...);
}

} // namespace QNT::ConsoleManagers
