/*
 * Funnels the lifecycle callbacks into one guarded send, with the start message going through a
 * routine so that it can wait.
 */
#include "framework/core/components/send_message_helper.h"

namespace QNT {

using namespace engine;

void SendMessageHelper::OnStart()
{
    if (m_SendOnStart)
        StartRoutine(SendAfterStartDelay());
}

Routine SendMessageHelper::SendAfterStartDelay()
{
    // A delay of zero or less skips the wait altogether.
    if (m_SendOnStartDelay > 0)
        co_await WaitForSeconds{m_SendOnStartDelay};
    DoSendMessage();
}

void SendMessageHelper::SendIf(bool a_Wanted)
{
    // A missing target or an empty method name drops the message silently.
    if (a_Wanted && m_TargetObject && !m_MethodToCall.empty())
        m_TargetObject->SendMessage({m_MethodToCall});
}

} // namespace QNT
