/*
 * Moves the stick by pointer or axes, lowers or raises its model, and then starts, extends or ends
 * a stroke. The order matters, since a stroke takes its points from the position just set. A
 * stroke is open while `m_CurrentDrawingLine` is set, and a release, a lost press or a running
 * wave closes it. `m_InSand` changes along with it and tells the next frame which way to move the
 * model.
 */
#include "game/minigames/drawing/drawing_stick.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/user_interface.h"
#include "game/minigames/drawing/drawing_beach.h"
#include "game/minigames/drawing/drawing_line.h"
#include "game/minigames/ground_plane.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

bool DrawingStick::GetDrawButtonDown() { return InputExtender::GetTouchDown() || InputExtender::GetButtonDown("Draw"); }

bool DrawingStick::GetDrawButtonUp() { return InputExtender::GetTouchUp() || InputExtender::GetButtonUp("Draw"); }

bool DrawingStick::GetDrawButton() { return InputExtender::GetTouchOngoing() || InputExtender::GetButton("Draw"); }

namespace {

/// A finger or the mouse that came down on one of the screen's buttons is pressing the button, not the sand.
bool IsPressOnTheInterface()
{
    return (InputExtender::GetTouchDown() || Input::GetMouseButtonDown(MouseButton::Left)) &&
           UserInterface::IsPointerOverUi();
}

} // namespace

void DrawingStick::OnComponentCreated() { m_StickDefaultHeight = m_StickModel->GetTransform().Position().y; }

void DrawingStick::OnFrame()
{
    // A frame late, or the jump to where a finger came down would throw up sand all the way.
    if (std::exchange(m_MustUpdateParticles, false))
        m_DrawingParticles->m_Settings.rateOverDistance = m_RateOverDistance;

    // Only a pointer that moved since the last frame takes the stick; while it rests, the axes
    // move it.
    m_UsingMouse = InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev();
    UpdatePositionOnPlane();
    UpdateStickUpDown();

    if (m_CurrentDrawingLine) {
        // A panel that opens over the game, as help does, takes the press, and its release is never heard.
        if (GetDrawButtonUp() || !GetDrawButton() || m_Beach->IsResetting()) {
            // Returning here keeps a frame that ends one stroke from starting another.
            EndLine();
            return;
        }
        ExtendLine();
    }
    if (GetDrawButtonDown() && !m_Beach->IsResetting() && !IsPressOnTheInterface())
        StartLine();
}

void DrawingStick::UpdatePositionOnPlane()
{
    Vector3 position = GetTransform().Position();
    if (!m_UsingMouse) {
        const Vector2 axes = InputExtender::GetAxis2D("Horizontal", "Vertical");
        position += Vector3{axes.x, 0, axes.y} * m_ControllerSensitivity * Time::Delta();
    } else if (const auto point = PointOnGroundPlane(*m_RenderCamera, InputExtender::GetTouchOrMouseScreenPosition())) {
        position = point->WithY(position.y);
    }
    // The limits count from the world's origin, not from the beach: with a limit of 5, an x of 7
    // becomes 5.
    GetTransform().SetPosition({Clamp(position.x, -m_MaxXDistanceFromCentre, m_MaxXDistanceFromCentre), position.y,
                                Clamp(position.z, -m_MaxZDistanceFromCentre, m_MaxZDistanceFromCentre)});
}

void DrawingStick::UpdateStickUpDown()
{
    Transform& model = m_StickModel->GetTransform();
    const Vector3 position = model.Position();
    const float height = position.y + (m_InSand ? -m_IntoOutOfSandSpeed : m_IntoOutOfSandSpeed) * Time::Delta();
    // With a rest height of 2, a sand height of 1.5 and steps of 0.4, the model sinks to 1.6 and
    // then stops at 1.5 instead of 1.2.
    model.SetPosition(position.WithY(Clamp(height, m_StickInSandHeight, m_StickDefaultHeight)));
}

void DrawingStick::StartLine()
{
    // Made a child of the beach, because the wave looks for lines only in the beach's own
    // hierarchy.
    m_CurrentDrawingLine = Instantiate(m_LineTemplate, &m_Beach->GetTransform()).RequireComponent<DrawingLine>();
    m_CurrentDrawingLine->SetSortingOrder(m_LastSortingOrder++);
    m_CurrentDrawingLine->AddPosition(GetTransform().Position());
    m_InSand = true;
    m_MustUpdateParticles = true;
}

void DrawingStick::ExtendLine()
{
    m_TimeSinceLastPosition += Time::Delta();
    const Vector3 position = GetTransform().Position();
    Vector3 last;
    // Time and distance must both suffice. The clock runs on while the stick rests, so after a
    // pause the next point comes as soon as the distance is reached.
    if (m_TimeSinceLastPosition >= m_SecondsBetweenPositions && m_CurrentDrawingLine->GetLastPosition(last) &&
        Distance(position, last) >= m_SqrDistanceBetweenPositions) {
        m_CurrentDrawingLine->AddPosition(position);
        m_TimeSinceLastPosition = 0;
    }
}

void DrawingStick::EndLine()
{
    // Only the reference is dropped; the line itself stays on the beach until a wave takes it.
    m_CurrentDrawingLine = {};
    m_InSand = false;
    m_DrawingParticles->m_Settings.rateOverDistance = 0;
}

} // namespace Corvel
