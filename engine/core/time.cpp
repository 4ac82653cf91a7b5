/*
 * Keeps one static Clock that BeginFrame advances once per frame and NextFixedStep then pays out
 * in steps of FIXED_DELTA. Game time that fills no whole step stays in `unstepped` for later
 * frames.
 */
#include "engine/core/time.h"

#include "engine/math/scalar.h"

namespace engine {

Time::Clock Time::s_Clock;

float Time::FixedStepFraction() { return Clamp01(float(s_Clock.unstepped / FIXED_DELTA)); }

void Time::SetScale(float a_Scale) { s_Clock.scale = a_Scale > 0 ? std::min(a_Scale, 100.0f) : 0; }

void Time::BeginFrame(float a_RealSeconds, bool a_IsGameHeld)
{
    Clock& clock = s_Clock;
    clock.unscaledDelta = clock.captureRate > 0 ? 1.0f / float(clock.captureRate) : Clamp(a_RealSeconds, 0, MAX_DELTA);
    // Only game time is held or scaled; the capped or captured real time above still advances.
    clock.delta = a_IsGameHeld ? 0 : clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frame;
}

bool Time::NextFixedStep()
{
    // With 0.04 s unstepped, two calls answer true and the third false, leaving about 0.0067 s, a
    // FixedStepFraction of 0.4. The caller must go on until false, or Delta keeps answering
    // FIXED_DELTA.
    s_Clock.inFixedStep = s_Clock.unstepped >= FIXED_DELTA;
    if (s_Clock.inFixedStep)
        s_Clock.unstepped -= FIXED_DELTA;
    return s_Clock.inFixedStep;
}

} // namespace engine
