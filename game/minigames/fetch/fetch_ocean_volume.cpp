/*
 * Answers the ball's fall into the sea with particles and a sound, then stops the ball, which also
 * prevents another splash until it is freed.
 */
#include "game/minigames/fetch/fetch_ocean_volume.h"

#include "engine/physics/rigid_body.h"

using namespace engine;

namespace Corvel {

void FetchOceanVolume::OnTriggerEnter(Collider& a_Other)
{
    constexpr float SPLASH_SOUND_OFFSET = 0.035f;

    // A kinematic ball is in his beak or already afloat, and makes no splash.
    if (&a_Other.GetObject() != &m_Ball->GetObject() || m_Ball->RequireComponent<RigidBody>().IsKinematic())
        return;
    m_BallSplashParticles->GetTransform().SetPosition(m_Ball->GetTransform().Position());
    m_BallSplashParticles->SetActive(true);
    m_SplashAudioSource->Play(SPLASH_SOUND_OFFSET);
    m_Ball->SetIsKinematic(true);
}

} // namespace Corvel
