#pragma once

#include "framework/console_managers/modular_manager_base.h"

#include <any>
#include <optional>

namespace QNT::ConsoleManagers {

using ProfanityFilteredDelegate =
    engine::Delegate<void(bool a_WasFiltered, bool a_FullyFiltered, const std::optional<std::string>& a_FilteredString,
                          const std::any& a_Context)>;

/// One request.
struct ProfanityRequestItem {
    std::string m_Message;
    ProfanityFilteredDelegate m_Callback;
    /// Handed back to the callback.
    std::any m_Context;
    /// For modules that offer a quicker check.
    bool m_SkipComprehensiveFiltering = false;

    /// How a module answers.
    void FireCallback(bool a_WasFiltered, bool a_FullyFiltered, const std::string& a_FilteredString,
                      bool a_ShouldCacheResult = true) const;
};

struct ProfanityRequestItemCached {
    std::string m_InputMessage;
    /// None when the text was not filtered.
    std::optional<std::string> m_OutputMessage;
    bool m_WasFiltered = false;
    bool m_FullyFiltered = false;
};

class IProfanityFilterModule : public IModularModuleBase {
public:
    /// True when the module takes the request and will answer it.
    virtual bool DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem) = 0;
};

/// Asks whether a text is profane, and for its filtered form. The cache of answers outlives the manager.
class ProfanityFilterManager : public ModularManagerBase<ProfanityFilterManager, IProfanityFilterModule> {
public:
    using ProfanityFilteredDelegate = ConsoleManagers::ProfanityFilteredDelegate;
    using ProfanityRequestItem = ConsoleManagers::ProfanityRequestItem;
    using ProfanityRequestItemCached = ConsoleManagers::ProfanityRequestItemCached;

    static constexpr std::size_t MAX_NUM_CACHED_ITEMS = 250;

    /// Initialises the manager if need be. A cached answer comes in the next frame. A request that no module takes
    /// is a logged error and is never answered.
    void DetectProfanityAsync(const std::string& a_Message, const ProfanityFilteredDelegate& a_Callback,
                              const std::any& a_Context = {}, bool a_SkipComprehensiveFiltering = false);

    /// An action that is registered by a running one waits for the frame after.
    void RegisterFunctionCallOnNextUpdate(const engine::Delegate<void()>& a_Action)
    {
        CallNextUpdate.Subscribe(a_Action);
    }

    /// The most recent answer for exactly that text.
    static std::optional<ProfanityRequestItemCached> GetCachedItem(const std::string& a_InputMessage);
    static void AddCachedItem(const std::string& a_InputMessage, const std::string& a_OutputMessage, bool a_WasFiltered,
                              bool a_FullyFiltered);

    void RegisterNewModule(const Module& a_Module) override;
    void Initialise() override;

private:
    void OnFrame() override { std::exchange(CallNextUpdate, {}).InvokeGuarded(); }

    engine::Event<> CallNextUpdate;
};

/// Passes every text unchanged, in the next frame.
class EditorProfanityFilterModule : public IProfanityFilterModule {
public:
    void Initialise(engine::Component& a_Manager) override;
    void Shutdown() override {}
    bool DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem) override;

private:
    engine::Ref<ProfanityFilterManager> m_ProfanityFilter;
};

} // namespace QNT::ConsoleManagers
