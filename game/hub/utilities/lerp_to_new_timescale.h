#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Ramps the game's time scale, which stays changed until something resets it.
class LerpToNewTimescale : public engine::Component {
public:
    float m_TargetTimescale = 0;

    /// In game time, which the ramp itself changes: one towards 0 never quite arrives.
    float m_LerpTime = 0;

    void DoLerp();
    void ResetTimeScale();
};

} // namespace Corvel
