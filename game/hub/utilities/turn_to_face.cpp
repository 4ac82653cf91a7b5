/*
 * Rotates the subject by an eased blend that starts from his rotation at the call, so an
 * interrupted turn continues without a jump.
 */
#include "game/hub/utilities/turn_to_face.h"

#include "game/hub/utilities/timed_blend.h"

using namespace engine;

namespace Corvel {

void TurnToFace::Turn()
{
    m_Before = m_Subject->Rotation();
    // Dropping the height keeps him upright when the place is above or below him.
    BlendTo(Quaternion::LookRotation((m_Place - m_Subject->Position()).WithY(0)));
}

void TurnToFace::BlendTo(Quaternion a_To)
{
    StopAllRoutines();
    StartRoutine(TimedBlend(m_Seconds, [this, from = m_Subject->Rotation(), a_To](float a_Share) {
        m_Subject->SetRotation(Slerp(from, a_To, SmoothStep(0, 1, a_Share)));
    }));
}

} // namespace Corvel
