#pragma once

#include "engine/scene/component.h"

namespace Corvel {

class SanctuaryCorvel;
class SteerableAgent;

/// A passing bird. It moves by its agent's velocity and the scroll, and is gone once it is far enough to one side.
/// An agent that is enabled moves it a second time.
class SanctuaryBird : public engine::Component {
public:
    void Initialise(engine::Ref<SanctuaryCorvel> a_Corvel, engine::Vector3 a_Velocity, float a_MaxXTravel);
    void UpdatePosition(float a_XDelta);

private:
    void OnComponentDestroyed() override;

    float m_MaxXTravel = 0;
    engine::Ref<SanctuaryCorvel> m_Corvel;
    engine::Ref<SteerableAgent> m_SteerableAgent;
};

/// Sends birds in from either side at random, at its own z.
class SanctuaryBirdSpawner : public engine::Component {
public:
    /// Each has a `SanctuaryBird` and a `SteerableAgent` on its root.
    std::vector<engine::Template> m_BirdTemplates;
    engine::Ref<SanctuaryCorvel> m_Corvel;

    /// Birds appear `m_XSpawnBuffer` inside the distance at which they vanish.
    float m_MaxXTravel = 0, m_XSpawnBuffer = 0;
    float m_MinSpawnHeight = 0, m_MaxSpawnHeight = 0;
    float m_MinSpawnInterval = 0, m_MaxSpawnInterval = 0;
    float m_MinBirdSpeed = 0, m_MaxBirdSpeed = 0;

    /// Degrees of climb or descent.
    float m_MaxFlyingAngle = 0;

    void SpawnBird();
    static float GetRandomSign();

private:
    void OnStart() override { StartRoutine(SpawnBirdRoutine()); }
    engine::Routine SpawnBirdRoutine();
};

} // namespace Corvel
