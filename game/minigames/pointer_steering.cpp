#include "game/minigames/pointer_steering.h"

#include "engine/render/camera.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void PointerSteering::Update()
{
    if (!std::exchange(m_AfterFirstFrame, true))
        return;
    if (!m_TrackingMouseOrTouch) {
        m_TrackingMouseOrTouch = InputExtender::GetTouchOngoing() ||
                                 InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev();
        if (m_TrackingMouseOrTouch)
            Log::Message("Now tracking mouse!");
    } else if (InputExtender::GetAxis("Horizontal") != 0) {
        m_TrackingMouseOrTouch = false;
        Log::Message("No longer tracking mouse!");
    }
}

float PointerSteering::Horizontal(const Camera& a_Camera) const
{
    return m_TrackingMouseOrTouch ? Clamp(PointerDeflection(a_Camera).x, -1, 1) : InputExtender::GetAxis("Horizontal");
}

Vector2 PointerSteering::PointerDeflection(const Camera& a_Camera)
{
    return a_Camera.ScreenToViewportPoint(InputExtender::GetTouchOrMouseScreenPosition()) * 2 - Vector2{1, 1};
}

} // namespace Corvel
