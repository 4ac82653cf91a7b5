/*
 * Each frame tests whether the boat is in the box and sets or clears the current scenery to match.
 */
#include "game/minigames/swimming/swimming_content.h"

#include "engine/physics/collider.h"
#include "game/minigames/swimming/swimming_boat.h"
#include "game/minigames/swimming/swimming_mode_manager.h"

using namespace engine;

namespace Corvel {

void SwimmingContentZone::OnComponentCreated() { m_BoxCollider = RequireComponent<BoxCollider>(); }

void SwimmingContentZone::OnFrame()
{
    const bool holdsBoat = PointInOABB(m_Boat->GetTransform().Position());
    const bool isCurrent = m_GameModeManager->CurrentContentTemplate() == m_SwimmingContentTemplate;
    // An empty zone clears the scenery only if it is its own, so it does not wipe out one set by
    // another zone.
    if (holdsBoat != isCurrent)
        m_GameModeManager->SetCurrentContentTemplate(holdsBoat ? m_SwimmingContentTemplate : Template{});
}

bool SwimmingContentZone::PointInOABB(Vector3 a_Point) const
{
    // In the box's own space a turned box lies along the axes, so a plain bounds test about the
    // origin will do.
    return Bounds::FromCentre({}, m_BoxCollider->m_Size)
        .Contains(m_BoxCollider->GetTransform().InverseTransformPoint(a_Point));
}

} // namespace Corvel
