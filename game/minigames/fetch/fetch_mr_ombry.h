#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/contacts.h"
#include "game/minigames/fetch/fetch_ball.h"
#include "game/minigames/head_look.h"

namespace engine {
class ParticleSystem;
}

namespace Corvel {

/// The pelican who fetches the ball: he waits, chases, picks up, returns and drops. The player is at low z and
/// the sea at high z. Stands beside a navigation agent and an animator, whose clips move the cycle on by events.
class FetchMrOmbry : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr int TIMES_IN_WATER_FOR_ACHIEVEMENT = 3;

    /// Trips out to sea in this scene, each counted as he turns back with the ball.
    int TimesInWater() const { return m_TimesInWater; }
    /// From his take-off after a ball out at sea until he lands again on the beach.
    bool IsFlying() const;

    float m_GroundPickupDistance = 0;
    /// From `m_PlayerPosition`, at which the return ends.
    float m_WaitDistance = 0;
    /// The z that the ball must reach within `m_ValidThrowTimeLimit` for a throw to count.
    float m_ValidThrowDistance = 0;
    /// He takes off once the ball is beyond this z, and lands once he is back at the second.
    float m_StartFlyingThreshold = 0;
    float m_EndFlyingThreshold = 0;
    /// In degrees a second, for turning on the spot.
    float m_WaitTurnRate = 0;
    /// How nearly he must face the ball to pick it up.
    float m_PickUpAngle = 0;
    float m_ValidThrowTimeLimit = 0;
    /// How long it takes him to find a ball that he does not have to reach.
    float m_OffscreenDelay = 0;
    engine::Ref<engine::Transform> m_BeakLocator;
    /// In right angles a second.
    float m_HeadTurnRate = 0;
    engine::Ref<engine::Transform> m_PlayerPosition;
    engine::Ref<FetchBall> m_Ball;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::SceneObject> m_OceanVolume;
    engine::Ref<engine::ParticleSystem> m_SplashParticles;

    /// "PickUpBall", "PickUpBallEnd", "DropBall" or "DropBallEnd"; anything else is ignored.
    void FireAnimationEvent(std::string_view a_ID);

    bool IsInCameraView(const engine::Transform& a_Transform) const;
    static float GetSignedAngleAroundAxis(engine::Vector3 a_From, engine::Vector3 a_To, engine::Vector3 a_Axis)
    {
        return engine::SignedAngleAroundAxis(a_From, a_To, a_Axis);
    }

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    bool OnMessage(const engine::Message& a_Message) override;
    void OnTriggerEnter(engine::Collider& a_Other) override;

    engine::Routine WaitForThrow();
    engine::Routine ChaseBall();
    engine::Routine DelayOffscreenPickup();
    engine::Routine ReturnBall();

    void HandBallBack();
    void HeadForBall();
    void PickUp();
    void CountWaterTrip();
    /// Turns for one frame, and answers the angle that is left.
    float TurnTowards(engine::Vector3 a_Direction);
    void LookAtBall() { m_Look.TurnTo(BallPosition(), GetTransform(), m_HeadTurnRate, *m_Animator); }
    void ResetLook() { m_Look.TurnAhead(m_HeadTurnRate, *m_Animator); }
    engine::Vector3 Position() const { return GetTransform().Position(); }
    engine::Vector3 BallPosition() const { return m_Ball->GetTransform().Position(); }

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    engine::RoutineHandle m_OffscreenPickup;
    HeadLook m_Look;
    bool m_IsOffscreen = false;
    bool m_HasBall = false;
    bool m_WentToWater = false;
    int m_TimesInWater = 0;
};

} // namespace Corvel
