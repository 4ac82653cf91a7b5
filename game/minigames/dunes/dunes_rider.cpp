/*
 * Holds the camera at a fixed world offset, which doesn't turn with the rider, and answers the
 * reset volumes.
 */
#include "game/minigames/dunes/dunes_rider.h"

#include "engine/render/camera.h"
#include "game/minigames/dunes/dunes_reset_volume.h"

using namespace engine;

namespace Corvel {

void DunesRider::OnComponentCreated()
{
    m_RelativeCameraPosition = m_Camera->GetTransform().Position() - GetTransform().Position();
}

void DunesRider::OnLateFrame()
{
    m_Camera->GetTransform().SetPosition(GetTransform().Position() + m_RelativeCameraPosition);
}

void DunesRider::OnTriggerEnter(Collider& a_Other)
{
    if (auto* volume = a_Other.GetComponent<DunesResetVolume>(); volume && volume->CanReset()) {
        // Must come before the move: the rider lands in the opposite volume, which would trigger a
        // further reset if still armed.
        volume->OnReset();
        MoveUpTheSlope(*volume);
    }
}

void DunesRider::OnTriggerExit(Collider& a_Other)
{
    if (auto* volume = a_Other.GetComponent<DunesResetVolume>())
        volume->SetCanReset(true);
}

} // namespace Corvel
