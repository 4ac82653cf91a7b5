/*
 * Declares behaviours that differ in the type they write, in whether they set or add, and in
 * whether they act on entry or exit. The name and value sit in one template base, and each
 * subclass overrides just the handler for its moment. The random behaviour stands apart because it
 * needs a range in place of a value.
 */
#pragma once

#include "engine/animation/animator.h"

#include <string>

// State behaviours that write a parameter of the animator that owns the state.
namespace Corvel {

/// A parameter's name and a value for it.
template <class T> class AnimParamBehaviour : public engine::StateBehaviour {
public:
    std::string m_ParamName;
    // The Set classes write this over the parameter, while the Add classes add it to what is
    // there.
    T m_Value;

    // Both arguments have defaults, so a behaviour can be built empty and filled in through its
    // public fields. The value then starts as false or zero.
    AnimParamBehaviour(std::string a_ParamName = {}, T a_Value = {})
        : m_ParamName(std::move(a_ParamName)), m_Value(a_Value)
    {
    }
};

class SetBoolAnimParamOnStateEnter : public AnimParamBehaviour<bool> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

// Acts only on leaving, so the parameter keeps its earlier value while the state runs.
class SetBoolAnimParamOnStateExit : public AnimParamBehaviour<bool> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateExit(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

class SetFloatAnimParamOnStateEnter : public AnimParamBehaviour<float> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

class SetIntAnimParamOnStateEnter : public AnimParamBehaviour<int> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

class SetIntAnimParamOnStateExit : public AnimParamBehaviour<int> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateExit(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

// Accumulates over visits: with a value of 2, three entries raise the parameter by 6. A negative
// value counts down.
class AddIntAnimParamOnStateEnter : public AnimParamBehaviour<int> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

class AddIntAnimParamOnStateExit : public AnimParamBehaviour<int> {
public:
    using AnimParamBehaviour::AnimParamBehaviour;
    void OnStateExit(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

/// On entry, draws an int parameter from a range that includes both of its ends.
class RandomNumberStateBehaviour : public engine::StateBehaviour {
public:
    std::string m_ParameterName;
    // With both ends left at 0 the draw always gives 0. `m_Min` must not exceed `m_Max`.
    int m_Min;
    int m_Max;

    RandomNumberStateBehaviour(std::string a_ParameterName = {}, int a_Min = 0, int a_Max = 0)
        : m_ParameterName(std::move(a_ParameterName)), m_Min(a_Min), m_Max(a_Max)
    {
    }

    void OnStateEnter(engine::Animator& a_Animator, const engine::AnimatorStateInfo&, int) override;
};

} // namespace Corvel
