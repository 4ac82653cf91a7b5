/*
 * Fires events and keeps their lists usable while callbacks change them. Methods and chained
 * events are walked through a copy that is checked against the live list, whereas listeners are
 * walked by index in the list itself. That works because nothing is erased while m_Firings is
 * above 0, so no index shifts. ScopedValue restores the counter and the chain flag even when a
 * callback throws.
 */
#include "framework/event_system/events/qnt_event.h"

#include <array>
#include <memory_resource>

using namespace engine;

namespace QNT::EventSystem {
namespace {

/// Visits what the list held at the start and still holds at its turn. The copy lives on the stack unless it is long.
template <class T, class Visit> void WalkBackwards(const std::vector<Ref<T>>& a_List, Visit a_Visit)
{
    std::array<std::byte, 512> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    for (const Ref<T>& element : std::pmr::vector<Ref<T>>(a_List.rbegin(), a_List.rend(), &memory)) {
        // An element that the list holds twice is visited twice, since the count only asks whether
        // it is still there.
        if (element && std::ranges::count(a_List, element) > 0)
            a_Visit(*element);
    }
}

/// Gives a variable a value until the end of the scope, however that comes.
template <class T> class ScopedValue {
public:
    // The old value goes to m_Before, so nested scopes unwind in turn: a firing inside a firing
    // takes m_Firings from 1 to 2 and back to 1.
    ScopedValue(T& a_Variable, T a_Value) : m_Variable(a_Variable), m_Before(std::exchange(a_Variable, a_Value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { m_Variable = m_Before; }

private:
    T& m_Variable;
    T m_Before;
};

} // namespace

void qntDebugLogMethod::Run(qntEvent& a_Caller, Component&)
{
    const std::string text = a_Caller.Describe() + " Event: " + m_logMessage;
    switch (m_messageType) {
    case LogType::DEFAULT: Log::Message(text); break;
    case LogType::WARNING: Log::Warning(text); break;
    case LogType::ERROR: Log::Error(text); break;
    }
}

void qntEvent::RegisterListener(IEventListener& a_Listener)
{
    if (m_Firings == 0)
        std::erase(m_eventListeners, Ref<IEventListener>{});
    if (std::ranges::count(m_eventListeners, Ref(a_Listener)) == 0)
        m_eventListeners.emplace_back(a_Listener);
}

void qntEvent::UnregisterListener(IEventListener& a_Listener)
{
    // The entry is blanked even when no firing runs; the next RegisterListener outside a firing
    // closes the gap.
    std::ranges::replace(m_eventListeners, Ref(a_Listener), Ref<IEventListener>{});
}

void qntEvent::FireEvent(Component& a_Runner)
{
    // The flag is set only while the chained events run, so a method or listener of this event can
    // otherwise fire it again.
    if (m_IsFiringChain) {
        Log::Error(fmt::format("The chained events of {} lead back to it; it is not fired again.", Describe()), this);
        return;
    }
    const ScopedValue firing(m_Firings, m_Firings + 1);
    WalkBackwards(m_methods, [&](qntEventScriptableMethod& a_Method) { a_Method.Run(*this, a_Runner); });
    {
        const ScopedValue chaining(m_IsFiringChain, true);
        WalkBackwards(m_otherEventsToFire, [&](qntEventBase& a_Event) { a_Event.FireEvent(a_Runner); });
    }
    // The size is read once, so a listener appended meanwhile lies beyond the starting index and
    // is not reached.
    for (std::size_t index = m_eventListeners.size(); index-- > 0;) {
        if (const Ref<IEventListener> listener = m_eventListeners[index])
            listener->OnEventFire(*this, a_Runner);
    }
}

} // namespace QNT::EventSystem
