/*
 * Sets an int or a trigger on another animator when a state is entered. Both behaviours get their
 * target from `FindTarget`, which keeps what it finds in `m_Animator`, and they skip the write if
 * the target or the parameter name is missing.
 */
#include "game/hub/animation/other_animator_behaviours.h"

#include "engine/scene/scene_manager.h"

using namespace engine;

namespace Corvel {

Animator* OtherAnimatorBehaviour::FindTarget()
{
    // An animator assigned beforehand wins over the object name. A failed search leaves the
    // reference unset, so the next state entry tries again.
    if (!m_Animator && !m_ObjectName.empty())
        if (const SceneObject* object = SceneManager::FindObject(m_ObjectName))
            m_Animator = object->GetComponentInChildren<Animator>();
    return m_Animator.Get();
}

SetIntOnAnimatorOnStateEnter::SetIntOnAnimatorOnStateEnter(std::string a_ObjectName, std::string a_IntName,
                                                           int a_IntValue)
    : OtherAnimatorBehaviour(std::move(a_ObjectName)), m_IntName(std::move(a_IntName)), m_IntValue(a_IntValue)
{
}

void SetIntOnAnimatorOnStateEnter::OnStateEnter(Animator&, const AnimatorStateInfo&, int)
{
    if (Animator* target = FindTarget(); target && !m_IntName.empty())
        target->SetInteger(m_IntName, m_IntValue);
}

SetTriggerOnAnimatorOnStateEnter::SetTriggerOnAnimatorOnStateEnter(std::string a_ObjectName, std::string a_TriggerName)
    : OtherAnimatorBehaviour(std::move(a_ObjectName)), m_TriggerName(std::move(a_TriggerName))
{
}

void SetTriggerOnAnimatorOnStateEnter::OnStateEnter(Animator&, const AnimatorStateInfo&, int)
{
    if (Animator* target = FindTarget(); target && !m_TriggerName.empty())
        target->SetTrigger(m_TriggerName);
}

} // namespace Corvel
