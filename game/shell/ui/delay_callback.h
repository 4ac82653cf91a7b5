#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvel {

/// Raises its callback list once, a set game time after it is asked to.
class DelayCallback : public engine::Component {
public:
    engine::Event<> m_OnCallback;

    /// Ignored while a delay is pending, so repeated presses do not extend it. A delay of 0 or less
    /// fires inside the call.
    void StartDelayedCallback(float a_Delay);
    void ClearRoutine() { StopRoutine(m_Routine); }

private:
    engine::Routine DelayRoutine(float a_Delay);

    engine::RoutineHandle m_Routine;
};

} // namespace Corvel
