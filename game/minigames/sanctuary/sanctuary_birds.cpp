/*
 * Spawns birds at random intervals near either end of their range and flies them until they leave
 * it. The spawner gives each bird its velocity and limit through Initialise, which subscribes it
 * to the position updates of SanctuaryCorvel. Those updates drive UpdatePosition, so a bird given
 * no such object is not subscribed to anything here.
 */
#include "game/minigames/sanctuary/sanctuary_birds.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"
#include "game/minigames/steering/steerable_agent.h"

using namespace engine;

namespace Corvel {

void SanctuaryBird::Initialise(Ref<SanctuaryCorvel> a_Corvel, Vector3 a_Velocity, float a_MaxXTravel)
{
    m_SteerableAgent = RequireComponent<SteerableAgent>();
    if (a_Corvel) {
        m_Corvel = a_Corvel;
        m_Corvel->AddPositionUpdateListener({*this, &SanctuaryBird::UpdatePosition});
    }
    m_SteerableAgent->SetVelocity(a_Velocity);
    m_MaxXTravel = a_MaxXTravel;
}

void SanctuaryBird::UpdatePosition(float a_XDelta)
{
    // The bird shifts against a_XDelta on top of its own flight: a delta of 2 takes it 2 towards
    // negative x.
    GetTransform().Translate(Vector3{-a_XDelta, 0, 0} + m_SteerableAgent->Velocity() * Time::Delta());
    if (std::abs(GetTransform().Position().x) > m_MaxXTravel)
        Destroy(GetObject());
}

void SanctuaryBird::OnComponentDestroyed()
{
    // Must name the same object and method as the subscription, or the list would keep calling a
    // destroyed bird.
    if (m_Corvel)
        m_Corvel->RemovePositionUpdateListener({*this, &SanctuaryBird::UpdatePosition});
}

Routine SanctuaryBirdSpawner::SpawnBirdRoutine()
{
    for (;;) {
        co_await WaitForSeconds{Random::Shared().Range(m_MinSpawnInterval, m_MaxSpawnInterval)};
        SpawnBird();
    }
}

void SanctuaryBirdSpawner::SpawnBird()
{
    if (m_BirdTemplates.empty())
        return;
    Random& random = Random::Shared();
    const Template& kind = m_BirdTemplates[random.Index(m_BirdTemplates.size())];
    // The buffer places the bird inside the limit at which UpdatePosition destroys it.
    const Vector3 position{GetRandomSign() * (m_MaxXTravel - m_XSpawnBuffer),
                           random.Range(m_MinSpawnHeight, m_MaxSpawnHeight), GetTransform().Position().z};
    const Quaternion slope = Quaternion::Euler(0, 0, random.Range(-m_MaxFlyingAngle, m_MaxFlyingAngle));
    // The sign flips the whole vector, so a slope of 10 degrees climbs to the right but sinks to
    // the left.
    const Vector3 direction = slope * Vector3::RIGHT * GetRandomSign();
    const Vector3 velocity = direction * random.Range(m_MinBirdSpeed, m_MaxBirdSpeed);
    Instantiate(kind, position, Quaternion::Euler(0, Sign(velocity.x) * 90, 0))
        .RequireComponent<SanctuaryBird>()
        .Initialise(m_Corvel, velocity, m_MaxXTravel);
}

float SanctuaryBirdSpawner::GetRandomSign() { return Random::Shared().Sign(); }

} // namespace Corvel
