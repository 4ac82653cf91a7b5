/*
 * Watches for a press of the mouse or a finger and fires m_SwipeAction once the pointer is far
 * enough from where it began. LookForStart records the start, and OnFrame follows the pointer from
 * that same frame on. Firing ends the swipe, as does a release, and the next one needs a new
 * press.
 */
#include "game/shell/input/directed_swipe_control.h"

#include "engine/input/input.h"
#include "engine/input/input_mapping.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void DirectedSwipeControl::OnFrame()
{
    if (!m_IsSwiping)
        LookForStart();
    if (!m_IsSwiping)
        return;

    m_IsSwiping = InputExtender::GetButton("Swipe") || InputExtender::GetTouchOngoing(m_TouchId);
    // A release puts the position back on the start, so with a threshold above 0 it cancels the
    // swipe. With a threshold of 50, a drag from (100, 100) to (130, 140) measures 50 and fires
    // with (0.6, 0.8, 0).
    const Vector3 position =
        m_IsSwiping ? ToVector3(InputExtender::GetTouchOrMouseScreenPosition()) : m_StartInputPosition;
    if (Distance(m_StartInputPosition, position) >= m_SwipeDetectionThreshold) {
        m_IsSwiping = false;
        m_SwipeAction.Invoke((position - m_StartInputPosition).Normalised());
    }
}

void DirectedSwipeControl::LookForStart()
{
    // If a mouse press and a touch begin in the same frame, the touch is handled second and its
    // position replaces the mouse's.
    if (InputExtender::GetButtonDown("Swipe")) {
        m_StartInputPosition = ToVector3(Input::MousePosition());
        m_IsSwiping = true;
    }
    // A finger that came down on one of the screen's controls is pressing the control.
    if (const auto touches = Input::Touches(); !touches.empty() && touches.back().phase == TouchPhase::Began &&
                                               !InputMapping::IsFingerClaimed(touches.back().fingerId)) {
        m_StartInputPosition = ToVector3(touches.back().position);
        m_IsSwiping = true;
        m_TouchId = touches.back().fingerId;
    }
}

} // namespace Corvel
