#pragma once

#include "engine/core/time.h"
#include "engine/scene/routine.h"

namespace Corvel {

/// Calls `a_Apply` with the share of `a_Duration` that has passed in game time: with 0 at once, then every frame,
/// and last with exactly 1. A duration of 0 or less gives only the 1.
inline engine::Routine TimedBlend(float a_Duration, std::function<void(float)> a_Apply)
{
    const double start = engine::Time::PreciseNow();
    for (float elapsed = 0; elapsed < a_Duration; elapsed = float(engine::Time::PreciseNow() - start)) {
        a_Apply(elapsed / a_Duration);
        co_await engine::NextFrame{};
    }
    a_Apply(1);
}

} // namespace Corvel
