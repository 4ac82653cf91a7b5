/*
 * Keeps the handle of its one waiting routine, which turns further requests away until that
 * routine ends or is stopped.
 */
#include "game/shell/ui/delay_callback.h"

using namespace engine;

namespace Corvel {

void DelayCallback::StartDelayedCallback(float a_Delay)
{
    if (!m_Routine)
        m_Routine = StartRoutine(DelayRoutine(a_Delay));
}

Routine DelayCallback::DelayRoutine(float a_Delay)
{
    if (a_Delay > 0)
        co_await WaitForSeconds{a_Delay};
    m_OnCallback.Invoke();
}

} // namespace Corvel
