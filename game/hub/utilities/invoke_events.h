#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvel {

/// Raises its callback list a set time after each request.
class InvokeEventAfterDelay : public engine::Component {
public:
    float m_DelaySeconds = 0;
    bool m_UseUnscaledTime = false;
    engine::Event<> m_OnDelayComplete;

    /// Delays run side by side. One of 0 ends inside this call.
    void BeginDelayedInvoke() { StartRoutine(Delay()); }

private:
    engine::Routine Delay();
};

class InvokeEventWhenEnabled : public engine::Component {
public:
    engine::Event<> m_WhenEnabled;

private:
    void OnEnabled() override { m_WhenEnabled.Invoke(); }
};

class InvokeEventOnStart : public engine::Component {
public:
    engine::Event<> m_OnStart;

private:
    void OnStart() override { m_OnStart.Invoke(); }
};

} // namespace Corvel
