#pragma once

#include "engine/core/delegate.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Logs the exception that is being handled. Declared here because the log itself has an event.
void LogCurrentException(const Object* a_Context = nullptr);

/// A multicast list of callbacks, called in the order of subscription.
///
/// It may be changed, and even destroyed, while it fires: a listener added meanwhile waits for the
/// next firing, and one removed meanwhile is skipped.
template <class... Args> class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Answers the listener, with which a lambda can be unsubscribed. Subscribing twice calls twice.
    Listener Subscribe(Listener a_Listener)
    {
        std::erase_if(m_Entries, [](const auto& a_Entry) { return !a_Entry->listener; });
        m_Entries.push_back(std::make_shared<Entry>(Entry{a_Listener}));
        return a_Listener;
    }

    /// `Subscribe(*this, &Type::Method)` or `Subscribe(*this, lambda)`: ends when the target is destroyed.
    template <class Target, class Callable> Listener Subscribe(Target& a_Target, Callable a_Callable)
    {
        return Subscribe(Listener(a_Target, std::move(a_Callable)));
    }

    /// Removes the latest subscription of an equal listener, if there is one.
    void Unsubscribe(const Listener& a_Listener)
    {
        for (auto entry = m_Entries.end(); entry != m_Entries.begin();) {
            if ((*--entry)->listener == a_Listener) {
                (*entry)->removed = true;
                m_Entries.erase(entry);
                return;
            }
        }
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Target& a_Target, Method a_Method) { Unsubscribe(Listener(a_Target, a_Method)); }

    void Clear()
    {
        for (const auto& entry : m_Entries)
            entry->removed = true;
        m_Entries.clear();
    }

    bool HasListeners() const
    {
        return std::ranges::any_of(m_Entries, [](const auto& a_Entry) { return bool(a_Entry->listener); });
    }

    /// An exception from a listener ends the firing and passes to the caller.
    void Invoke(Args... a_Args) const
    {
        for (const auto& entry : Entries(m_Entries)) {
            if (entry->IsDue())
                entry->listener(a_Args...);
        }
    }

    /// For the engine's own notifications: an exception is logged and the other listeners still run.
    void InvokeGuarded(Args... a_Args) const
    {
        for (const auto& entry : Entries(m_Entries)) {
            try {
                if (entry->IsDue())
                    entry->listener(a_Args...);
            } catch (...) {
                LogCurrentException();
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        bool removed = false;

        bool IsDue() const { return !removed && listener; }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries m_Entries;
};

} // namespace engine
