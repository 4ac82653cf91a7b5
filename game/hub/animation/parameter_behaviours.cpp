/*
 * Writes bool, float and int parameters on the animator that reports a state's start or end. Most
 * handlers store their configured value as it is, the adding ones go through `AddToInteger`, and
 * the random one draws a new number on each entry.
 */
#include "game/hub/animation/parameter_behaviours.h"

#include "engine/core/random.h"

using namespace engine;

namespace Corvel {
namespace {

void AddToInteger(Animator& a_Animator, std::string_view a_Name, int a_Amount)
{
    // Reads before it writes, so the amount is relative: 3 with an amount of -1 becomes 2.
    a_Animator.SetInteger(a_Name, a_Animator.GetInteger(a_Name) + a_Amount);
}

} // namespace

void SetBoolAnimParamOnStateEnter::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    a_Animator.SetBool(m_ParamName, m_Value);
}

void SetBoolAnimParamOnStateExit::OnStateExit(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    a_Animator.SetBool(m_ParamName, m_Value);
}

void SetFloatAnimParamOnStateEnter::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    a_Animator.SetFloat(m_ParamName, m_Value);
}

void SetIntAnimParamOnStateEnter::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    a_Animator.SetInteger(m_ParamName, m_Value);
}

void SetIntAnimParamOnStateExit::OnStateExit(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    a_Animator.SetInteger(m_ParamName, m_Value);
}

void AddIntAnimParamOnStateEnter::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    AddToInteger(a_Animator, m_ParamName, m_Value);
}

void AddIntAnimParamOnStateExit::OnStateExit(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    AddToInteger(a_Animator, m_ParamName, m_Value);
}

void RandomNumberStateBehaviour::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    // The upper bound of `Integer` is exclusive, hence the + 1: a range of 1 to 3 is drawn as
    // `Integer(1, 4)`. `m_Max` must be below the largest int for that sum to fit.
    a_Animator.SetInteger(m_ParameterName, Random::Shared().Integer(m_Min, m_Max + 1));
}

} // namespace Corvel
