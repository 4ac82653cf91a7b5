/*
 * Shows and dismisses a text, with the boy's movement and the cinematic bars tied to it if so
 * configured. SetIsActive switches these together, and a routine permits dismissal once the
 * minimum time is over.
 */
#include "game/hub/world/dismissable_world_space_text.h"

#include "game/hub/walking/corvel_hub_controller.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/ui/cinematic_bars.h"

using namespace engine;

namespace Corvel {

void DismissableWorldSpaceText::SetIsActive(bool a_Value)
{
    // Repeating the current value changes nothing, so the bars and the pause follow real switches
    // alone.
    if (std::exchange(m_IsActive, a_Value) == a_Value)
        return;
    if (m_ControlsCinematicBars && a_Value)
        m_CinematicBars->LerpIn();
    else if (m_ControlsCinematicBars)
        m_CinematicBars->LerpOut();

    if (m_DisableMovementOnEnter && m_Corvel) {
        if (a_Value)
            m_Corvel->Pause(*this);
        else if (m_ReturnMovementControlOnExit)
            m_Corvel->Unpause(*this);
    }

    // Cleared before the routine starts, since with no minimum time the routine sets it again
    // inside StartRoutine.
    m_CanDismiss = false;
    if (a_Value) {
        // A wait left from an earlier showing would allow dismissal too soon.
        StopAllRoutines();
        StartRoutine(MinimumUptimeRoutine());
    }
}

Routine DismissableWorldSpaceText::MinimumUptimeRoutine()
{
    if (m_MinimumUptime > 0)
        co_await WaitForSeconds{m_MinimumUptime};
    m_CanDismiss = true;
    if (m_CinematicBars)
        m_CinematicBars->ShowContinuePrompt(true);
}

void DismissableWorldSpaceText::OnFrame()
{
    if (m_IsActive && m_CanDismiss && InputExtender::GetButtonDown("Dismiss")) {
        // Listeners run while the text still counts as active. If one deactivates it, the call
        // below finds nothing to change.
        m_OnDismiss.Invoke();
        SetIsActive(false);
    }
}

} // namespace Corvel
