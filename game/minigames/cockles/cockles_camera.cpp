/*
 * Moves a camera over a flat area by mouse, touch and stick, then clamps it to the bounds. Mouse
 * and touch share one drag: the press notes where the camera stood, and each later frame places it
 * from that point by the whole drag so far. The clamp comes last in the frame, since none of the
 * movements looks at the bounds.
 */
#include "game/minigames/cockles/cockles_camera.h"

#include "engine/core/time.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void CocklesCamera::OnFrame()
{
    Move();
    LimitPositionToBounds();
}

void CocklesCamera::Move()
{
    CalculateMouseMovement();
    CalculateTouchMovement();
    CalculateGamepadMovement();
}

void CocklesCamera::CalculateMouseMovement()
{
    const Vector2 mouse = InputExtender::GetMouseScreenPosition();
    if (InputExtender::GetButtonDown("Pan")) {
        m_MouseStartPosition = mouse;
        BeginDrag();
    }
    // On the frame of the press the drag is still zero, so the view does not move yet.
    if (m_IsPanning && InputExtender::GetButton("Pan"))
        FollowDrag(mouse - m_MouseStartPosition, m_MouseMoveThreshold, m_MouseSensitivity);
    if (InputExtender::GetButtonUp("Pan"))
        m_IsPanning = false;
}

void CocklesCamera::CalculateTouchMovement()
{
    const Vector2 finger = InputExtender::GetTouchScreenPosition();
    if (InputExtender::GetTouchDown()) {
        m_TouchStartPosition = finger;
        BeginDrag();
    }
    // Checked before the drag is followed, so the frame in which the finger lifts no longer moves
    // the view.
    if (InputExtender::GetTouchUp())
        m_IsPanning = false;
    if (m_IsPanning && InputExtender::GetTouchOngoing())
        FollowDrag(finger - m_TouchStartPosition, m_TouchMoveThreshold, m_TouchSensitivity);
}

void CocklesCamera::CalculateGamepadMovement()
{
    const Vector2 stick = InputExtender::GetAxis2D("Horizontal", "Vertical");
    m_Camera->GetTransform().Translate(Vector3{stick.x, 0, stick.y} * m_GamepadSensitivity * Time::Delta());
}

// CockleWayHint calls this too, after it has moved the view itself. The height is kept; with a
// limit of 5, an x of 7 becomes 5.
void CocklesCamera::LimitPositionToBounds()
{
    Transform& view = m_Camera->GetTransform();
    const Vector3 position = view.Position();
    view.SetPosition({Clamp(position.x, -m_MaxXAxisMovement, m_MaxXAxisMovement), position.y,
                      Clamp(position.z, -m_MaxZAxisMovement, m_MaxZAxisMovement)});
}

void CocklesCamera::BeginDrag()
{
    m_CameraStartPosition = m_Camera->GetTransform().Position();
    m_CrossedTreshold = false;
    m_IsPanning = true;
}

void CocklesCamera::FollowDrag(Vector2 a_Drag, float a_Threshold, float a_Sensitivity)
{
    // Once passed, the threshold stays passed until the next press, so a drag can be brought back
    // to where it began.
    m_CrossedTreshold = m_CrossedTreshold || a_Drag.Length() > a_Threshold;
    // The camera moves against the drag so that the ground goes with it: at a sensitivity of 0.01,
    // 100 pixels to the right put it 1 unit left of its start.
    if (m_CrossedTreshold)
        m_Camera->GetTransform().SetPosition(m_CameraStartPosition - Vector3{a_Drag.x, 0, a_Drag.y} * a_Sensitivity);
}

} // namespace Corvel
