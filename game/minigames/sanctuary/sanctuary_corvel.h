#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace Corvel {

class DirectedSwipeControl;

/// The flier of the sanctuary, seen from the side. His animation carries him along x, but each frame that
/// step is taken back and handed to the listeners, which scroll the world past him instead.
class SanctuaryCorvel : public engine::Component {
public:
    using PositionListener = engine::Delegate<void(float a_XStep)>;

    static constexpr int TURNS_FOR_ACHIEVEMENT = 15;

    /// Turns round made since the flight began.
    int Turns() const { return m_Turns; }

    /// Times he has come down to skim the water from above the middle of his heights, and climbed to where he levels
    /// out on high from below it, since the flight began: hovering at either end does not count again and again.
    int Dips() const { return m_Dips; }
    int Climbs() const { return m_Climbs; }
    /// How far he is on his way to the next dip or climb that would count, from 0 to 1.
    float MoveUnderway() const { return m_MoveUnderway; }

    /// Degrees a second at which the pitch follows its target.
    float m_SteerUpDownRate = 0;

    /// He levels out at these heights, and can never leave the absolute ones.
    float m_FlightHeightMin = 0, m_FlightHeightMax = 0;
    float m_FlightHeightAbsoluteMin = 0, m_FlightHeightAbsoluteMax = 0;
    float m_MaxUpDownAngle = 0;

    /// Degrees a second at which the stick moves the target.
    float m_UpDownPitchRate = 0;

    /// Plays while he is exactly at `m_FlightHeightMin`, so that must be the absolute floor too.
    engine::Ref<engine::ParticleSystem> m_WaterSplashParticles;

    void AddPositionUpdateListener(PositionListener a_Listener) { m_OnPositionUpdate.Subscribe(std::move(a_Listener)); }
    void RemovePositionUpdateListener(const PositionListener& a_Listener)
    {
        m_OnPositionUpdate.Unsubscribe(a_Listener);
    }

    /// Heads the way of a swipe. Ignored during a turn.
    void SetDirectionAbsolute(engine::Vector3 a_Direction);

    /// The animation event at the end of a turn.
    void FinishTurn() { m_IsTurning = false; }

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    bool OnMessage(const engine::Message& a_Message) override;
    void UpdateDirection(float a_Horizontal);
    void UpdateUpDownAngle(float a_Vertical);
    void UpdateParticles();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<DirectedSwipeControl> m_DirectedSwipeControl;
    float m_XBeforeAnimation = 0, m_XAfterAnimation = 0;
    float m_HorizontalDirection = 1, m_PreviousHorizontalDirection = 1;
    float m_UpDownAngle = 0, m_DesiredUpDownAngle = 0; ///< Positive is up.
    bool m_IsTurning = false;
    engine::Event<float> m_OnPositionUpdate;
    int m_Turns = 0;
    int m_Dips = 0, m_Climbs = 0;
    bool m_IsDipArmed = false, m_IsClimbArmed = false; ///< A start on high is no climb, nor one on the water a dip.
    bool m_HasStarted = false;
    /// The lowest height since a climb could count, and the highest since a dip could: where each move began.
    float m_ClimbFrom = 0, m_DipFrom = 0;
    float m_MoveUnderway = 0;
};

} // namespace Corvel
