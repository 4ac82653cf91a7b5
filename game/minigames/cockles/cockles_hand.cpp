/*
 * Keeps the hand on the sand under the pointer or the middle of the view, and digs when the button
 * or finger is released. The position is updated first, so a dig aims at where the hand is in that
 * same frame. The spot itself decides when it is collected, and only then do the counter, the
 * achievement and the closing text change.
 */
#include "game/minigames/cockles/cockles_hand.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/cockles/cockles_spawner.h"
#include "game/minigames/ground_plane.h"
#include "game/shell/achievements/achievement_system.h"
#include "game/shell/input/input_extender.h"

using namespace engine;

namespace Corvel {

void CocklesHand::OnFrame()
{
    UpdatePositionOnPlane();
    if (GetDigButtonUp())
        HandleInput();
}

void CocklesHand::UpdatePositionOnPlane()
{
    // The device used last stays in charge while nothing moves, and the stick wins if both are
    // used in one frame.
    if (InputExtender::GetAxis2D("Horizontal", "Vertical") != Vector2{})
        m_LastUsedGamepad = true;
    else if (InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev() ||
             InputExtender::GetTouchOngoing())
        m_LastUsedGamepad = false;

    if (m_LastUsedGamepad) {
        const Transform& view = m_Camera->GetTransform();
        // The ray may strike something above the sand, so the point is brought down to height 0.
        if (const auto hit = Physics::Raycast({view.Position(), view.Forward()}))
            GetTransform().SetPosition(hit->point.WithY(0));
    } else if (const auto point = PointOnGroundPlane(*m_Camera, Input::MousePosition())) {
        GetTransform().SetPosition(*point);
    }
}

bool CocklesHand::GetDigButtonUp() { return InputExtender::GetTouchUp(0) || InputExtender::GetButtonUp("Dig"); }

void CocklesHand::HandleInput()
{
    const Vector3 eye = m_Camera->GetTransform().Position();
    // Cast from the eye through the hand, so the first collider on that line is the one dug. If it
    // carries no cockle, nothing happens.
    const auto hit = Physics::Raycast({eye, (GetTransform().Position() - eye).Normalised()});
    auto* spot = hit ? hit->collider->GetComponent<CocklesCollectible>() : nullptr;
    if (!spot || !spot->OnInteract())
        return;

    m_Counter->SetText(std::to_string(++m_NumCocklesCollected));
    // True again for each cockle after the twentieth, which sends the same status once more.
    if (m_NumCocklesCollected >= COCKLES_FOR_ACHIEVEMENT)
        AchievementSystem::UpdateAchievementStatus(AchievementID::DIGGER, 1);
    // The total is the number the spawner was asked for, not a count of the spots still there.
    if (m_NumCocklesCollected >= m_Spawner->TotalCockles())
        m_AllCocklesText->GetObject().SetActive(true);
}

} // namespace Corvel
