/*
 * Moves a body with the pointer and turns the end of the drag into a throw. While dragged, the
 * body is kinematic and its recent positions are kept, newest first. Their spread gives the drag
 * velocity, from which the release works out a force.
 */
#include "game/minigames/throwable/throwable.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

#include <algorithm>

using namespace engine;

namespace Corvel {

void Throwable::BeginDrag()
{
    m_IsBeingDragged = true;
    SetIsKinematic(true);
    // Wipes out the positions of an earlier drag, which would otherwise count towards this one's
    // velocity.
    std::ranges::fill(m_PreviousFramePositions, GetTransform().Position());
    UpdateDragPosition();
}

void Throwable::EndDrag()
{
    m_IsBeingDragged = false;

    // A drag has no depth, so its rise stands in for it: a flick up the screen is a throw away from the player.
    const Vector3 drag = m_CurrentDragVelocity;
    // A drag of (0, 2, 0) becomes (0, 2, 2) before it is normalised, so it points equally up and
    // along z. The strength below still comes from the drag's own length, 2.
    const Vector3 alongFlick = drag.WithZ(drag.y).Normalised();
    const Vector3 fromCamera = (GetTransform().Position() - m_MainCamera->GetTransform().Position()).Normalised();
    const Vector3 force = (alongFlick + fromCamera).Normalised() * (drag.Length() * m_DragReleaseForceMultiplier);
    DoThrowAbsolute(ClampLength(force, m_ThrowStrengthCap));
}

void Throwable::DoThrow(Vector3 a_ThrowVector) { m_Rigidbody->AddForce(a_ThrowVector); }

void Throwable::DoThrowAbsolute(Vector3 a_ThrowVector)
{
    // Must come first, since a kinematic body does not respond to forces.
    SetIsKinematic(false);
    DoThrow(a_ThrowVector);
}

void Throwable::SetIsKinematic(bool a_IsKinematic) { m_Rigidbody->SetKinematic(a_IsKinematic); }

void Throwable::SetPositionRelativeToRootPoint(Vector3 a_RelativePosition)
{
    GetTransform().SetPosition(m_RootPoint + a_RelativePosition);
}

void Throwable::OnComponentCreated()
{
    m_MainCamera = Camera::Main();
    m_RootPoint = m_MainCamera->ViewportToWorldPoint({0.5f, 0.5f, m_DragDistanceFromCamera});
    if (m_ResetToRootOnAwake)
        ResetToRootPoint();

    m_Rigidbody = RequireComponent<RigidBody>();
    // A negative length would turn into a huge size when made unsigned, so it counts as 0.
    m_PreviousFramePositions.resize(std::size_t(std::max(m_FlickLengthInFrames, 0)));
    if (!CanMeasureFlick())
        Log::Error(fmt::format("A flick of {} frames with an end buffer of {} cannot be measured.",
                               m_FlickLengthInFrames, m_FlickEndBuffer),
                   this);
}

void Throwable::OnFrame()
{
    if (m_IsBeingDragged)
        UpdateDragPosition();
}

void Throwable::UpdateDragPosition()
{
    GetTransform().SetPosition(
        m_MainCamera->ScreenToWorldPoint(ToVector3(Input::MousePosition(), m_DragDistanceFromCamera)));
    // The body has already been moved, so it can be dragged even where no flick can be measured.
    if (!CanMeasureFlick())
        return;

    std::vector<Vector3>& history = m_PreviousFramePositions;
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = GetTransform().Position();

    // Divided by the positions and not by the steps between them; the force multipliers are tuned to that.
    const auto newest = std::size_t(m_FlickEndBuffer);
    // With 5 positions and a buffer of 1, the 3 steps between history[1] and history[4] are
    // divided by 4, so a steady 1 unit a frame gives 0.75.
    m_CurrentDragVelocity = (history[newest] - history.back()) / float(history.size() - newest);
}

bool Throwable::CanMeasureFlick() const
{
    // Keeps the index inside the history and the divisor at 1 or more. An empty history fails for
    // any buffer.
    return m_FlickEndBuffer >= 0 && m_FlickEndBuffer < std::ssize(m_PreviousFramePositions);
}

} // namespace Corvel
