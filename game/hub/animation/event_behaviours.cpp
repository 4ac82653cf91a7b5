/*
 * Passes the start or end of an animator state on to the receiver on the animator's object. Both
 * behaviours go through `Fire`, which looks the receiver up on each call, so nothing is cached
 * between states.
 */
#include "game/hub/animation/event_behaviours.h"

#include "engine/animation/animator.h"
#include "game/hub/animation/animation_event_receiver.h"

using namespace engine;

namespace Corvel {
namespace {

void Fire(Animator& a_Animator, std::string_view a_EventID, std::string_view a_Behaviour)
{
    // Returning the void call ends the function here, which keeps the error below for a missing
    // receiver.
    if (auto* receiver = a_Animator.GetComponent<AnimationEventReceiver>())
        return receiver->FireAnimationEvent(a_EventID);
    Log::Error(fmt::format("Animation state machine behaviour {} is trying to fire animation event but the target "
                           "animator doesn't have AnimationEventReceiver component attached!",
                           a_Behaviour),
               &a_Animator);
}

} // namespace

void FireAnimationEvent_OnEnter::OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    Fire(a_Animator, m_EventID, "FireAnimationEvent_OnEnter");
}

void FireAnimationEvent_OnExit::OnStateExit(Animator& a_Animator, const AnimatorStateInfo&, int)
{
    Fire(a_Animator, m_EventID, "FireAnimationEvent_OnExit");
}

} // namespace Corvel
