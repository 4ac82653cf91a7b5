#pragma once

#include "engine/core/event.h"
#include "framework/event_system/events/qnt_event.h"

namespace QNT::EventSystem {

/// Hears one event for as long as it is enabled.
class ComponentEventListenerBase : public engine::Component, public IEventListener {
public:
    engine::Ref<qntEvent> m_event;

    void RegisterListener() final { m_event->RegisterListener(*this); }

    void UnregisterListener() final
    {
        if (m_event)
            m_event->UnregisterListener(*this);
    }

protected:
    void OnEnabled() override { RegisterListener(); }
    void OnDisabled() override { UnregisterListener(); }
};

class qntEvent_CallbackList_EventListener : public ComponentEventListenerBase {
public:
    engine::Event<> m_events;

    void OnEventFire(qntEventBase&, engine::Component&) override { m_events.Invoke(); }
};

class qntEvent_DelayedCallback : public engine::Component {
public:
    /// Runs the action once after a delay in game time; without a delay, inside this call.
    void RegisterCallback(std::function<void()> a_Action, float a_Delay)
    {
        StartRoutine(Wait(std::move(a_Action), a_Delay));
    }

private:
    static engine::Routine Wait(std::function<void()> a_Action, float a_Delay)
    {
        if (a_Delay > 0)
            co_await engine::WaitForSeconds{a_Delay};
        a_Action();
    }
};

} // namespace QNT::EventSystem
