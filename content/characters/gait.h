#pragma once

#include "engine/math/vector.h"

namespace content {

/// A way of going on two legs, in metres, seconds and degrees.
struct Gait {
    float speed = 1;
    float seconds = 1;    ///< For one step of each foot.
    float stance = 0.6f;  ///< The share of the cycle for which a foot is on the ground.
    float lift = 0.05f;   ///< How high a foot swings.
    float heelStrike = 0; ///< How far the toes are raised when a foot lands.
    float toeOff = 0;     ///< How far the heel is raised when it leaves.
    float trail = 0;      ///< How far behind the hips the middle of a step lies.
};

/// The sole that a foot rolls on, measured forward from below the ankle.
struct Sole {
    float ankleHeight = 0;
    float heel = 0;
    float ball = 0;
};

struct Footfall {
    engine::Vector3 ankle; ///< From the ground below the hip.
    float pitch = 0;
    float toeBend = 0; ///< The pitch that keeps the toes flat on the ground.
};

/// A foot that lands at phase 0. While it is down, what touches the ground goes back at exactly the
/// gait's speed, so it stands still under a character that travels at that speed.
Footfall FootAt(const Gait& a_Gait, const Sole& a_Sole, float a_Phase);

} // namespace content
