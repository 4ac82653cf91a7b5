/*
 * Turns a phase of the walk cycle into an ankle position, pitch and toe bend: Planted covers the
 * time on the ground, and FootAt joins its end to its start through the air, so the cycle closes
 * without a jump.
 */
#include "content/characters/gait.h"

#include "engine/math/quaternion.h"

using namespace engine;

namespace content {
namespace {

Footfall Planted(const Gait& a_Gait, const Sole& a_Sole, float a_Progress)
{
    const float travel = a_Gait.speed * a_Gait.seconds * a_Gait.stance;
    const float below = travel * (0.5f - a_Progress) - a_Gait.trail;
    const float push = InverseLerp(0.5f, 1, a_Progress);
    const float pitch = a_Gait.toeOff * push * push - a_Gait.heelStrike * (1 - SmoothStep(0, 0.25f, a_Progress));
    // The ankle turns about whichever end bears the foot. Both tilts are zero between progress
    // 0.25 and 0.5, so the pivot changes while the foot is flat and the ankle does not jump.
    const float pivot = pitch < 0 ? a_Sole.heel : a_Sole.ball;
    const Vector3 fromPivot = Quaternion::Euler(pitch, 0, 0) * Vector3{0, a_Sole.ankleHeight, -pivot};
    return {Vector3{0, 0, below + pivot} + fromPivot, pitch, -std::max(pitch, 0.0f)};
}

} // namespace

Footfall FootAt(const Gait& a_Gait, const Sole& a_Sole, float a_Phase)
{
    const float phase = Repeat(a_Phase, 1);
    if (phase <= a_Gait.stance)
        return Planted(a_Gait, a_Sole, phase / a_Gait.stance);

    const Footfall from = Planted(a_Gait, a_Sole, 1);
    const Footfall to = Planted(a_Gait, a_Sole, 0);
    const float t = InverseLerp(a_Gait.stance, 1, phase);
    const float swing = SmoothStep(0, 1, t);

    // The foot leaves and lands still going backward, and is at its highest early, behind the body.
    const float carry = 0.55f * a_Gait.speed * a_Gait.seconds * (1 - a_Gait.stance);
    const float arc = std::sin(PI * t * (1.55f - 0.55f * t));
    Footfall foot{Lerp(from.ankle, to.ankle, swing), Lerp(from.pitch, to.pitch, SmoothStep(0.25f, 1, t)),
                  from.toeBend * (1 - SmoothStep(0, 0.3f, t))};
    // The smoothed swing has no speed at either end, so there the carry term alone moves the foot
    // back, at 55% of the ground's speed.
    foot.ankle += {0, a_Gait.lift * arc * std::sqrt(std::abs(arc)), -carry * t * (1 - t) * (1 - 2 * t)};
    foot.pitch += 0.6f * a_Gait.toeOff * std::sin(PI * SmoothStep(0, 0.6f, t));
    return foot;
}

} // namespace content
