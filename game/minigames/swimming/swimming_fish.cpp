/*
 * Stocks the water with fish: a routine adds schools at random intervals, and the frame update
 * removes fish that have arrived. The fish of a school share one target object on the far side,
 * which goes once no living fish heads for it. The lists of the living both limit new schools and
 * tell what to destroy when the spawner is disabled.
 */
#include "game/minigames/swimming/swimming_fish.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/minigames/steering/steerable_agent.h"
#include "game/minigames/steering/steering_behaviours.h"

using namespace engine;

namespace Corvel {
namespace {

/// Destroys the objects of the doomed, takes them out of the living, and empties the list.
template <class T> void DestroyListed(std::vector<Ref<T>>& a_Doomed, std::vector<Ref<T>>& a_Living)
{
    // The two lists must be different vectors, since erasing from the one being walked would
    // invalidate the loop.
    for (const Ref<T>& doomed : a_Doomed) {
        std::erase(a_Living, doomed);
        if (doomed)
            Destroy(doomed->GetObject());
    }
    a_Doomed.clear();
}

} // namespace

void SwimmingFishSpawner::OnEnabled() { StartRoutine(SpawnRoutine()); }

void SwimmingFishSpawner::OnDisabled()
{
    // Stopped before the lists are emptied, so that no school is added afterwards.
    StopAllRoutines();
    DestroyListed(_InstancesToDestroy = _Instances, _Instances);
    DestroyListed(_TargetsToDestroy = _Targets, _Targets);
}

void SwimmingFishSpawner::OnFrame()
{
    for (const auto& fish : _Instances) {
        if (fish->GetDistanceToTarget() <= m_DespawnRangeThreshold)
            _InstancesToDestroy.push_back(fish);
    }
    DestroyListed(_InstancesToDestroy, _Instances);

    // Checked after the arrived fish are gone, so a target goes in the same frame as the last fish
    // that headed for it.
    for (const auto& target : _Targets) {
        if (std::ranges::none_of(_Instances, [&](const auto& a_Fish) { return a_Fish->Target() == target; }))
            _TargetsToDestroy.push_back(target);
    }
    DestroyListed(_TargetsToDestroy, _Targets);
}

Routine SwimmingFishSpawner::SpawnRoutine()
{
    for (;;) {
        co_await WaitForSeconds{Random::Shared().Range(m_MinSpawnInterval, m_MaxSpawnInterval)};
        if (std::ssize(_Instances) < m_MaxConcurrentFish && !m_FishTemplates.empty())
            SpawnSchool();
    }
}

void SwimmingFishSpawner::SpawnSchool()
{
    Random& random = Random::Shared();
    // The routine has checked that there is room: with a limit of 10, 8 fish alive and a roll of
    // 5, 2 are spawned.
    const int count = std::min(random.Integer(m_MinFishPerSpawn, m_MaxFishPerSpawn + 1),
                               m_MaxConcurrentFish - int(_Instances.size()));
    const Template& kind = m_FishTemplates[random.Index(m_FishTemplates.size())];
    const auto pointAt = [&](float a_X) {
        return Vector3{a_X, random.Range(-m_MaxSpawnDepth, -m_MinSpawnDepth), GetTransform().Position().z};
    };
    const Vector3 centre = pointAt(GetRandomSign() * (m_MaxXTravel - m_XSpawnBuffer));
    Transform& target = SceneObject::Create("FishTarget").GetTransform();
    // With a travel of 20 and a buffer of 5, a school centred at x = -15 gets its target at x =
    // 20.
    target.SetPosition(pointAt(-m_MaxXTravel * Sign(centre.x)));
    _Targets.emplace_back(target);

    for (int i = 0; i < count; ++i) {
        const SceneObject& fish = Instantiate(kind, centre + random.InsideUnitSphere() * m_SpawnSpacingMultiplier, {});
        auto& linger = fish.RequireComponent<LingerBehaviour>();
        linger.SetTarget(target);
        fish.RequireComponent<MaintainAltitudeBehaviour>().SetAltitude(-m_MaxSpawnDepth);
        fish.RequireComponent<MaintainDepthBehaviour>().SetDepth(-m_MinSpawnDepth);
        _Instances.emplace_back(linger);
    }
}

float SwimmingFishSpawner::GetRandomSign() { return Random::Shared().Sign(); }

void SwimmingFishAnimator::OnComponentCreated()
{
    m_Animator = RequireComponent<Animator>();
    m_SteerableAgent = RequireComponent<SteerableAgent>();
}

void SwimmingFishAnimator::OnFrame()
{
    // The ratio is not clamped: a speed of 3 over a maximum of 2 gives 1.5.
    m_Animator->SetFloat("Speed", m_SteerableAgent->Velocity().Length() / m_SwimAnimationMaxSpeed);
}

} // namespace Corvel
