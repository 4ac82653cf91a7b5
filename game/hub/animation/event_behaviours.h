#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"

#include <string>

// State behaviours that tell code when a state begins or ends.
namespace Corvel {

/// Fires an entry of the `AnimationEventReceiver` beside the animator; having none is a logged error.
class FireAnimationEvent_OnEnter : public engine::StateBehaviour {
public:
    std::string m_EventID;

    explicit FireAnimationEvent_OnEnter(std::string a_EventID = {}) : m_EventID(std::move(a_EventID)) {}
    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

/// The same when the state is left.
class FireAnimationEvent_OnExit : public engine::StateBehaviour {
public:
    std::string m_EventID;

    explicit FireAnimationEvent_OnExit(std::string a_EventID = {}) : m_EventID(std::move(a_EventID)) {}
    void OnStateExit(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

/// Runs the callbacks subscribed at run time when the state is left. Find it with `Animator::GetBehaviours`.
class InvokeActionOnStateExit : public engine::StateBehaviour {
public:
    /// Only a label, for subscribers that need to tell several of these apart.
    std::string m_StateName;

    explicit InvokeActionOnStateExit(std::string a_StateName = {}) : m_StateName(std::move(a_StateName)) {}

    /// Subscriptions belong to one animator, so a copy starts without any.
    InvokeActionOnStateExit(const InvokeActionOnStateExit& a_Other) : m_StateName(a_Other.m_StateName) {}

    const std::string& StateName() const { return m_StateName; }

    /// A listener added twice runs twice; removing it takes away the later one.
    void AddListener(engine::Event<>::Listener a_Listener) { m_Callback.Subscribe(std::move(a_Listener)); }
    void RemoveListener(const engine::Event<>::Listener& a_Listener) { m_Callback.Unsubscribe(a_Listener); }

    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { m_Callback.Invoke(); }

private:
    engine::Event<> m_Callback;
};

} // namespace Corvel
