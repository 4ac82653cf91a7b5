#include "framework/event_system/events/qnt_event.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

template <class T, class Visit> void WalkBackwards(const std::vector<Ref<T>>& a_List, Visit a_Visit)
{
    for (std::size_t index = a_List.size(); index-- > 0;) {
        const Ref<T> element = a_List[index];
        if (!element)
            continue;
        a_Visit(*element);

        // If the visit removed elements before this one, it has moved down, and must not be met again.
        if (index >= a_List.size() || a_List[index] != element) {
            const auto end = a_List.begin() + std::ptrdiff_t(std::min(index, a_List.size()));
            index = std::size_t(std::find(a_List.begin(), end, element) - a_List.begin());
        }
    }
}

/// Gives a variable a value until the end of the scope, however that comes.
template <class T> class ScopedValue {
public:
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
    std::ranges::replace(m_eventListeners, Ref(a_Listener), Ref<IEventListener>{});
}

void qntEvent::FireEvent(Component& a_Runner)
{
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
    WalkBackwards(m_eventListeners, [&](IEventListener& a_Listener) { a_Listener.OnEventFire(*this, a_Runner); });
}

} // namespace QNT::EventSystem
