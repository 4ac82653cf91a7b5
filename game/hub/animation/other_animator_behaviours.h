#pragma once

#include "engine/animation/animator.h"

#include <string>

// State behaviours that write a parameter of another object's animator. Without a target or a
// parameter name they do nothing.
namespace Corvel {

class OtherAnimatorBehaviour : public engine::StateBehaviour {
public:
    std::string m_ObjectName;
    engine::Ref<engine::Animator> m_Animator;

protected:
    explicit OtherAnimatorBehaviour(std::string a_ObjectName) : m_ObjectName(std::move(a_ObjectName)) {}

    /// The first animator on or below the active object of that name; searched for until it is found.
    engine::Animator* FindTarget();
};

class SetIntOnAnimatorOnStateEnter : public OtherAnimatorBehaviour {
public:
    std::string m_IntName;
    int m_IntValue;

    SetIntOnAnimatorOnStateEnter(std::string a_ObjectName = {}, std::string a_IntName = {}, int a_IntValue = 0);
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class SetTriggerOnAnimatorOnStateEnter : public OtherAnimatorBehaviour {
public:
    std::string m_TriggerName;

    SetTriggerOnAnimatorOnStateEnter(std::string a_ObjectName = {}, std::string a_TriggerName = {});
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

} // namespace Corvel
