/*
 * Blends the global time scale from its value at the call, stopping any earlier ramp first so that
 * two never write it in turn.
 */
#include "game/hub/utilities/lerp_to_new_timescale.h"

#include "game/hub/utilities/timed_blend.h"

using namespace engine;

namespace Corvel {

void LerpToNewTimescale::DoLerp()
{
    StopAllRoutines();
    StartRoutine(TimedBlend(m_LerpTime, [this, from = Time::Scale()](float a_Share) {
        Time::SetScale(std::lerp(from, m_TargetTimescale, a_Share));
    }));
}

void LerpToNewTimescale::ResetTimeScale()
{
    StopAllRoutines();
    Time::SetScale(1);
}

} // namespace Corvel
