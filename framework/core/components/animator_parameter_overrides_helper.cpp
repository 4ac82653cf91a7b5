/*
 * Applies a list of parameter values to an animator once, when the component is created; later
 * changes to the list have no effect.
 */
#include "framework/core/components/animator_parameter_overrides_helper.h"

#include "engine/animation/animator.h"

namespace QNT {

void AnimatorParameterOverridesHelper::OnComponentCreated()
{
    m_Animator = GetComponent<engine::Animator>();
    if (!m_Animator)
        return;
    using enum AnimatorParameterOverride::Type;
    // Entries apply in list order, so for a repeated name and type the last one wins.
    for (const AnimatorParameterOverride& parameter : m_Parameters) {
        // An entry left at the default type, 0, matches no case and is skipped.
        switch (parameter.type) {
        case Float: m_Animator->SetFloat(parameter.name, parameter.floatValue); break;
        case Int: m_Animator->SetInteger(parameter.name, parameter.intValue); break;
        case Bool: m_Animator->SetBool(parameter.name, parameter.boolValue); break;
        case Trigger:
            if (parameter.triggerValue)
                m_Animator->SetTrigger(parameter.name);
            else
                m_Animator->ResetTrigger(parameter.name);
            break;
        }
    }
}

} // namespace QNT
