#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Corvel {

class LingerBehaviour;
class SteerableAgent;

/// Sends schools of fish from one side of the water to a target on the other, at its own z.
class SwimmingFishSpawner : public engine::Component {
public:
    /// Half the width that a school crosses, and how far inside it the school starts.
    float m_MaxXTravel = 0, m_XSpawnBuffer = 0;
    float m_MinSpawnDepth = 0;
    float m_MinSpawnInterval = 0, m_MaxSpawnInterval = 0;

    /// The radius of a new school.
    float m_SpawnSpacingMultiplier = 0;

    /// A fish this near its target is removed.
    float m_DespawnRangeThreshold = 0;
    int m_MinFishPerSpawn = 0, m_MaxFishPerSpawn = 0, m_MaxConcurrentFish = 0;

    /// Steering agents, each with a linger, an altitude and a depth behaviour.
    std::vector<engine::Template> m_FishTemplates;

    float MaxSpawnDepth() const { return m_MaxSpawnDepth; }
    void SetMaxSpawnDepth(float a_Depth) { m_MaxSpawnDepth = a_Depth; }
    static float GetRandomSign();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    engine::Routine SpawnRoutine();
    void SpawnSchool();

    float m_MaxSpawnDepth = 0;
    std::vector<engine::Ref<LingerBehaviour>> _Instances, _InstancesToDestroy;
    std::vector<engine::Ref<engine::Transform>> _Targets, _TargetsToDestroy;
};

/// Makes a fish beat its tail as fast as it swims.
class SwimmingFishAnimator : public engine::Component {
public:
    /// The speed at which the animator's "Speed" is 1.
    float m_SwimAnimationMaxSpeed = 1;

private:
    void OnComponentCreated() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<SteerableAgent> m_SteerableAgent;
};

} // namespace Corvel
