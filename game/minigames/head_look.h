#pragma once

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace Corvel {

/// Where a pelican's head points, in right angles. Each call turns it for one frame at `a_Rate` of those a
/// second, and writes "LookLeftRight" and "LookUpDown".
class HeadLook {
public:
    /// The pitch is taken about the world's x axis, so for a pelican that faces the player, up is positive.
    void TurnTo(engine::Vector3 a_Target, const engine::Transform& a_Body, float a_Rate, engine::Animator& a_Animator)
    {
        const auto around = [&](engine::Vector3 a_Axis) {
            return engine::SignedAngleAroundAxis(a_Body.Forward(), a_Target - a_Body.Position(), a_Axis) / 90;
        };
        Turn(around(engine::Vector3::UP), around(engine::Vector3::RIGHT), a_Rate, a_Animator);
    }

    void TurnAhead(float a_Rate, engine::Animator& a_Animator) { Turn(0, 0, a_Rate, a_Animator); }

private:
    void Turn(float a_LeftRight, float a_UpDown, float a_Rate, engine::Animator& a_Animator)
    {
        const float step = a_Rate * engine::Time::Delta();
        m_AimLeftRight = engine::MoveTowards(m_AimLeftRight, a_LeftRight, step);
        m_AimUpDown = engine::MoveTowards(m_AimUpDown, a_UpDown, step);
        a_Animator.SetFloat("LookLeftRight", m_AimLeftRight);
        a_Animator.SetFloat("LookUpDown", m_AimUpDown);
    }

    float m_AimLeftRight = 0;
    float m_AimUpDown = 0;
};

} // namespace Corvel
