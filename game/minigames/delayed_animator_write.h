#pragma once

#include "engine/animation/animator.h"

namespace Corvel {

/// Sets a float of an animator after a delay in game time, or at once when there is none. Started every
/// frame, it makes one parameter replay another.
inline engine::Routine SetFloatLater(engine::Ref<engine::Animator> a_Animator, const char* a_Parameter, float a_Value,
                                     float a_Delay)
{
    if (a_Delay > 0)
        co_await engine::WaitForSeconds{a_Delay};
    a_Animator->SetFloat(a_Parameter, a_Value);
}

} // namespace Corvel
