#pragma once

#include "engine/physics/contacts.h"
#include "game/minigames/pointer_steering.h"

#include <functional>
#include <optional>

namespace engine {
class Animator;
}

namespace Corvel {

/// Free flight: always forward, steered by the stick or the pointer, faster for a while after each flap,
/// and held within a sphere.
class EternalMrOmbry : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr std::string_view GAME_END_VOLUME_TAG = "FreeFlying_GameEndVolume";

    float m_BaseFlyingSpeed = 0, m_MaxFlyingSpeed = 0;
    float m_FlapSpeedBonus = 0;
    float m_SecondsBetweenFlaps = 0;

    /// Speed lost in a second.
    float m_SpeedDecay = 0;

    float m_MaxDistanceFromReferencePoint = 0;
    engine::Ref<engine::Transform> m_ReferencePoint;

    /// Switched on at the end volume.
    engine::Ref<engine::SceneObject> m_EndingCutscene;

    /// Degrees a second at full deflection, and the dead zone of the steering.
    float m_TurnSpeed = 0, m_TurnThreshold = 0;
    float m_BankingSpeed = 0, m_MaxBankingAngle = 0;

    /// The pointer steers from where it rests: within this share of the way from the middle of the view to its edge
    /// it steers not at all, and beyond it the deflection grows by this power, gently at first, to full at the edge.
    /// With a still middle, it starts at the steering's dead zone, so that the turn begins at once where the middle
    /// ends, rather than some way further out and then fast.
    float m_PointerDeadZone = 0, m_PointerCurve = 1;

    /// Where he is to fly once it is lit. A turn that brings his heading within `m_BeaconCatchDegrees` of it, or
    /// across it, stops on it, so that a slow hand does not carry him past; he keeps flying at it until the player
    /// lets the turn go, turns the other way or harder. Without `m_IsBeaconLit`, or at 0 degrees, nothing holds him.
    engine::Vector3 m_Beacon;
    std::function<bool()> m_IsBeaconLit;
    float m_BeaconCatchDegrees = 0;

    bool IsHeldByBeacon() const { return m_HeldBy.has_value(); }

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& a_Other) override;
    struct Steering {
        /// Sideways and up or down, as a stick's; and sideways before any shaping, for the bank.
        engine::Vector2 turn;
        float lean = 0;
    };
    Steering ReadSteering();
    float PointerShaped(float a_Deflection) const;
    void Turn(engine::Vector2 a_Steering, float a_Lean);
    /// The yaw of this frame: the steering's, or the beacon's while it holds him.
    float TurnTowardsBeacon(float a_Yaw, float a_Sideways);
    void UpdateSpeed();
    void Move();
    engine::Routine PauseBetweenFlaps();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Animator> m_Animator;
    float m_CurrentFlyingSpeed = 0;
    float m_CurrentRotationAroundXAxis = 0, m_CurrentRotationAroundYAxis = 0;
    float m_CurrentBankingAngle = 0, m_DesiredBankingAngle = 0;
    bool m_IsFlapping = false;
    bool m_CanFlapWings = true;
    PointerSteering m_Steering;
    /// The sideways steering that brought him round to the beacon.
    std::optional<float> m_HeldBy;
    /// False from the moment that it lets go of him until he is well clear of it.
    bool m_MayBeCaught = true;
};

} // namespace Corvel
