#pragma once

#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

namespace QNT::EventSystem {

class qntEvent;

/// An asset that can be fired. The runner is the component in whose name it fires, and hosts any routine that follows.
class qntEventBase : public engine::DataAsset {
public:
    virtual void FireEvent(engine::Component& a_Runner) = 0;
};

/// Implemented by a component or an asset that hears events.
class IEventListener {
public:
    virtual void RegisterListener() = 0;
    virtual void UnregisterListener() = 0;
    virtual void OnEventFire(qntEventBase& a_Event, engine::Component& a_Runner) = 0;

protected:
    ~IEventListener() = default;
};

/// Something for an event to do.
class qntEventScriptableMethod : public engine::DataAsset {
public:
    virtual std::string Description() const { return {}; }
    virtual void Run(qntEvent& a_Caller, engine::Component& a_Runner) = 0;
};

class qntDebugLogMethod : public qntEventScriptableMethod {
public:
    enum class LogType { DEFAULT, WARNING, ERROR };

    std::string m_logMessage;
    LogType m_messageType = LogType::DEFAULT;

    void Run(qntEvent& a_Caller, engine::Component& a_Runner) override;
};

/// Runs its methods, then fires its chained events, then tells its listeners: each list from the last to the first.
///
/// What is removed during a firing is skipped, and what is added waits for the next. An exception ends the firing
/// and reaches the caller. A cycle of chained events is refused with a logged error.
class qntEvent : public qntEventBase {
public:
    std::string m_EventComment;
    std::vector<engine::Ref<qntEventScriptableMethod>> m_methods;
    std::vector<engine::Ref<qntEventBase>> m_otherEventsToFire;

    const std::vector<engine::Ref<qntEventScriptableMethod>>& Methods() const { return m_methods; }
    const std::vector<engine::Ref<qntEventBase>>& Events() const { return m_otherEventsToFire; }

    /// A listener is held once, however often it registers.
    void RegisterListener(IEventListener& a_Listener);
    void UnregisterListener(IEventListener& a_Listener);

    void FireEvent(engine::Component& a_Runner) override;

private:
    /// Unregistering leaves a gap, which is closed only between firings.
    std::vector<engine::Ref<IEventListener>> m_eventListeners;
    bool m_IsFiringChain = false;
    int m_Firings = 0;
};

} // namespace QNT::EventSystem
