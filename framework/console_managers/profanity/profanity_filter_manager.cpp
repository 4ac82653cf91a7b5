/*
 * Filters texts through the first module that takes the request, with a bounded cache of recent
 * answers in front. The module answers through the request's FireCallback, which stores the result
 * and then calls the game back; a later request for the same text is served from the cache. The
 * cache is per-run state shared by static methods, not a member of the manager. Initialise adds a
 * module that passes every text, and DetectProfanityAsync makes sure that this has happened.
 */
#include "framework/console_managers/profanity/profanity_filter_manager.h"

#include <deque>

namespace QNT::ConsoleManagers {

using namespace engine;

namespace {

struct ProfanityState {
    /// The most recent first.
    std::deque<ProfanityRequestItemCached> m_CachedProfanityRequestItems;
};

std::deque<ProfanityRequestItemCached>& Cache() { return PerRun<ProfanityState>().m_CachedProfanityRequestItems; }

} // namespace

void ProfanityRequestItem::FireCallback(bool a_WasFiltered, bool a_FullyFiltered, const std::string& a_FilteredString,
                                        bool a_ShouldCacheResult) const
{
    // Comes before the callback, so that a callback which asks for the same text again finds it
    // cached.
    if (a_ShouldCacheResult)
        ProfanityFilterManager::AddCachedItem(m_Message, a_FilteredString, a_WasFiltered, a_FullyFiltered);
    AnswerIfAsked(m_Callback, a_WasFiltered, a_FullyFiltered, a_FilteredString, m_Context);
}

void ProfanityFilterManager::DetectProfanityAsync(const std::string& a_Message,
                                                  const ProfanityFilteredDelegate& a_Callback,
                                                  const std::any& a_Context, bool a_SkipComprehensiveFiltering)
{
    Initialise();
    if (const std::optional<ProfanityRequestItemCached> cached = GetCachedItem(a_Message)) {
        // The lambda holds copies of the cached item and the context, so the answer stands even if
        // the item is pushed out of the cache before the next frame.
        StartRoutine(CallFunctionDelayedRoutine(1, [=] {
            AnswerIfAsked(a_Callback, cached->m_WasFiltered, cached->m_FullyFiltered, cached->m_OutputMessage,
                          a_Context);
        }));
        return;
    }
    const ProfanityRequestItem request{a_Message, a_Callback, a_Context, a_SkipComprehensiveFiltering};
    for (const Module& module : Modules()) {
        if (module->DetectProfanityAsync(request))
            return;
    }
    Log::Error("None of the Profanity Filter Modules were able to filter this message!", this);
}

std::optional<ProfanityRequestItemCached> ProfanityFilterManager::GetCachedItem(const std::string& a_InputMessage)
{
    // The match is exact, including case and spaces. The search starts at the newest item, so of
    // several answers for one text the latest is found.
    const auto item = std::ranges::find(Cache(), a_InputMessage, &ProfanityRequestItemCached::m_InputMessage);
    return item == Cache().end() ? std::nullopt : std::optional(*item);
}

void ProfanityFilterManager::AddCachedItem(const std::string& a_InputMessage, const std::string& a_OutputMessage,
                                           bool a_WasFiltered, bool a_FullyFiltered)
{
    // An older item for the same text is not removed; it is merely hidden behind the new one until
    // it drops off the end. For an unfiltered text no output is stored, so a cached answer then
    // gives the callback none and the caller has to use its own text.
    Cache().push_front({a_InputMessage, a_WasFiltered ? std::optional(a_OutputMessage) : std::nullopt, a_WasFiltered,
                        a_FullyFiltered});
    // The 251st item makes the size exceed 250 and the oldest goes. One removal is enough, as only
    // one item is added per call.
    if (Cache().size() > MAX_NUM_CACHED_ITEMS)
        Cache().pop_back();
}

void ProfanityFilterManager::RegisterNewModule(const Module& a_Module)
{
    ModularManagerBase::RegisterNewModule(a_Module);
    // The module is registered all the same; this only reports the late order.
    if (IsInitialised())
        Log::Error("Registering a new Profanity filter after it has initialised is not advised. Get in before the "
                   "Profanity filter initialises!",
                   this);
}

void ProfanityFilterManager::Initialise()
{
    // Registered ahead of the base call, while IsInitialised is still false, so RegisterNewModule
    // logs no error for it. Later calls add nothing.
    if (!IsInitialised())
        RegisterNewModule(std::make_shared<EditorProfanityFilterModule>());
    ModularManagerBase::Initialise();
}

void EditorProfanityFilterModule::Initialise(Component& a_Manager)
{
    m_ProfanityFilter = dynamic_cast<ProfanityFilterManager&>(a_Manager);
}

bool EditorProfanityFilterModule::DetectProfanityAsync(const ProfanityRequestItem& a_ProfanityRequestItem)
{
    m_ProfanityFilter->StartRoutine(CallFunctionDelayedRoutine(
        1, [request = a_ProfanityRequestItem] { request.FireCallback(false, true, request.m_Message, false); }));
    return true;
}

} // namespace QNT::ConsoleManagers
