#pragma once

#include "engine/scene/component.h"
#include "game/minigames/pointer_steering.h"

namespace engine {
class Animator;
}

namespace Corvel {

class FadeInOut;
class SailorsDialogWindow;

/// The flight through the storm: from the origin along +z, pushed about by gusts, towards a gap that is
/// centred on x = 0. Each new flight has weaker gusts and a wider gap.
class SailorsMrOmbry : public engine::Component {
public:
    float m_ForwardSpeed = 0;
    float m_MaxSidewaysAcceleration = 0;
    float m_MaxBankingAngle = 0;

    /// Half the corridor's width; reaching it fails the flight.
    float m_BoundaryDistance = 0;

    /// The goal line's z, and half the gap's width.
    float m_GoalDistance = 0;
    float m_StartGoalWidth = 0, m_EndGoalWidth = 0, m_GoalWidthChange = 0;

    /// Winds are sideways accelerations.
    float m_StartMinWindStrength = 0, m_StartMaxWindStrength = 0;
    float m_EndMinWindStrength = 0, m_EndMaxWindStrength = 0;
    float m_WindStrengthChange = 0;

    /// Seconds of calm before a gust, and of the gust.
    float m_MinWindStartDelay = 0, m_MaxWindStartDelay = 0;
    float m_MinWindEndDelay = 0, m_MaxWindEndDelay = 0;

    /// Blows a pelican that has missed the gap out of the corridor.
    float m_MissWindStrength = 0;
    float m_RainRotationRate = 0;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_LeftGoalMarker, m_RightGoalMarker;
    engine::Ref<SailorsDialogWindow> m_DialogWindow;
    engine::Ref<engine::Transform> m_RainRotation;

    /// Faded in on success. The pelican flies on until something has faded it out again.
    engine::Ref<FadeInOut> m_BlackScreen;

    /// The wind's sideways push now; 0 in a calm.
    float CurrentWind() const { return m_CurrentWind; }

    /// The push of the gust that ends the calm under way, and the seconds until it comes: the scene shows a gust
    /// coming. 0 and 0 while a gust blows or the wind routine is stopped.
    float ComingWind() const { return m_ComingWind; }
    float SecondsToGust() const;

    /// Along world x; nothing but steering and the wind changes it.
    float CurrentSidewaysSpeed() const { return m_CurrentSidewaysSpeed; }

    /// Flights begun since the last reset, the one under way included.
    int CurrentAttempt() const { return m_CurrentAttempt; }

    /// Starts a new, easier flight.
    void Retry();

    /// Starts again from the hardest flight.
    void Reset();

private:
    void OnComponentCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void Fly(float a_Steering);
    void TestBoundaryAndGoal();
    void StopWind();
    void OnFailure();
    void OnSuccess();
    engine::Routine SetNewWindDirection();
    void SetMissWind();
    void RotateRain();

    engine::Ref<engine::Animator> m_Animator;
    int m_CurrentAttempt = 0;
    float m_CurrentSidewaysSpeed = 0;
    float m_CurrentWind = 0;
    float m_ComingWind = 0;
    float m_GustDue = 0;
    float m_CurrentMinWindStrength = 0, m_CurrentMaxWindStrength = 0, m_CurrentGoalWidth = 0;
    engine::Vector3 m_InitialCameraPosition;
    bool m_HasEnded = false;
    engine::Quaternion m_DesiredRainRotation;
    PointerSteering m_Steering;
};

} // namespace Corvel
