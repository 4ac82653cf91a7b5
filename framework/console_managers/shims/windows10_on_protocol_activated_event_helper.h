#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"

#include <optional>

namespace QNT::ConsoleManagers {

/// Hands the address that the application was opened with to its listeners. No address arrives on this platform.
class Windows10OnProtocolActivatedEventHelper {
public:
    /// Fires at once when an address is waiting.
    static void AddOnProtocolActivatedEventListener(const engine::Delegate<void(const std::string&)>& a_Listener)
    {
        engine::PerRun<State>().m_OnProtocolActivatedEventPrivate.Subscribe(a_Listener);
        FireOnProtocolActivatedEvent();
    }

    static void SetCurrentProtocolActivatedUri(const std::string& /*a_Address*/) {}

private:
    struct State {
        bool m_EngineHasStartedGame = false;
        engine::Event<const std::string&> m_OnProtocolActivatedEventPrivate;
        std::optional<std::string> m_CurrentProtocolActivatedUri;
    };

    static void FireOnProtocolActivatedEvent()
    {
        State& state = engine::PerRun<State>();
        if (state.m_CurrentProtocolActivatedUri && state.m_OnProtocolActivatedEventPrivate.HasListeners())
            state.m_OnProtocolActivatedEventPrivate.Invoke(*std::exchange(state.m_CurrentProtocolActivatedUri, {}));
    }
};

} // namespace QNT::ConsoleManagers
