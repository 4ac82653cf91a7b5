/*
 * Waits in real or game time as the flag asks, then raises the event; without a positive delay it
 * skips both waits.
 */
#include "game/hub/utilities/invoke_events.h"

using namespace engine;

namespace Corvel {

Routine InvokeEventAfterDelay::Delay()
{
    if (m_DelaySeconds > 0 && m_UseUnscaledTime)
        co_await WaitForSecondsRealtime{m_DelaySeconds};
    else if (m_DelaySeconds > 0)
        co_await WaitForSeconds{m_DelaySeconds};
    m_OnDelayComplete.Invoke();
}

} // namespace Corvel
