/*
 * Lets the player pick up the ball and throw it once, by pointer or by stick. `HoldBall` starts a
 * hold and `ThrowBall` ends it; each frame reads the pointer, then the "PickUp" button, then the
 * stick, which moves the held ball and may let it go.
 */
#include "game/minigames/fetch/fetch_ball.h"

#include "engine/render/camera.h"
#include "game/minigames/throwable/stick_throw.h"

using namespace engine;

namespace Corvel {

void FetchBall::HoldBall(bool a_UsingMouseOrTouch)
{
    // After a throw the ball cannot be held again while this flag is set.
    if (m_HasBeenThrown)
        return;
    SetIsKinematic(true);
    GetTransform().SetParent(nullptr);
    m_InteractionEventActive = true;
    m_UsingMouseOrTouch = a_UsingMouseOrTouch;
    m_Pull = {};
    if (m_UsingMouseOrTouch)
        m_Throwable->BeginDrag();
}

void FetchBall::ThrowBall()
{
    // A pointer release arrives here even when the press missed the ball, and must not count as a
    // throw.
    if (!m_InteractionEventActive)
        return;
    m_InteractionEventActive = false;
    m_HasBeenThrown = true;
    if (m_UsingMouseOrTouch)
        return m_Throwable->EndDrag();

    // The stick's throw is directed along the line from the camera to the ball.
    const Vector3 fromCamera = GetTransform().Position() - m_MainCamera->GetTransform().Position();
    // Whether Space or A lets go or the stick and the keys do, the sling throws as hard as it was drawn deepest.
    const Vector3 pull = m_Pull.deepest.Length() > m_Input.Length() ? m_Pull.deepest : m_Input;
    m_Throwable->DoThrowAbsolute(StickThrowForce(pull, fromCamera, m_ControllerReleaseForceMultiplier));
}

void FetchBall::OnFrame()
{
    if ((InputExtender::GetTouchDown() || InputExtender::GetButtonDown("PickUpMouse")) && IsPointerNear())
        HoldBall(true);
    if (InputExtender::GetTouchUp() || InputExtender::GetButtonUp("PickUpMouse"))
        ThrowBall();

    if (InputExtender::GetButtonDown("PickUp")) {
        if (m_InteractionEventActive)
            ThrowBall();
        else
            HoldBall(false);
    }

    // Read after the button, so a ball just picked up follows the stick in the same frame, while a
    // throw by button uses the previous frame's input.
    if (m_InteractionEventActive && !m_UsingMouseOrTouch) {
        m_Input = ReadWindUp();
        m_Throwable->SetPositionRelativeToRootPoint(m_Input * m_ControllerMovementRange);
        if (m_Pull.Follow(m_Input, m_ReleaseDepth))
            ThrowBall();
    }
}

bool FetchBall::IsPointerNear() const
{
    const Vector2 pointer = m_MainCamera->ScreenToViewportPoint(InputExtender::GetTouchOrMouseScreenPosition());
    const Vector2 ball = m_MainCamera->WorldToViewportPoint(GetTransform().Position()).XY();
    // Both points are in viewport units, so the range is a share of the view: 0.1 on a screen of
    // 1920 by 1080 reaches 192 pixels sideways but 108 up or down.
    return (pointer - ball).SqrLength() < m_BallPickupRange * m_BallPickupRange;
}

} // namespace Corvel
