#pragma once

#include <cstdint>

namespace engine {

/// The run's clocks, in seconds. They advance only between frames, so a run can be replayed.
class Time {
public:
    static constexpr float FIXED_DELTA = 1.0f / 60;

    /// No frame counts for more than this, so that a stall is not followed by a burst.
    static constexpr float MAX_DELTA = 0.1f;

    /// This frame's game time: scaled, and `FIXED_DELTA` inside a fixed step.
    static float Delta() { return s_Clock.inFixedStep ? FIXED_DELTA : s_Clock.delta; }

    /// This frame's real time, which runs on while the game is stopped.
    static float UnscaledDelta() { return s_Clock.unscaledDelta; }

    /// Game time and real time since the start of the run.
    static float Now() { return float(s_Clock.now); }
    static float UnscaledNow() { return float(s_Clock.unscaledNow); }
    static double PreciseNow() { return s_Clock.now; }
    static double PreciseUnscaledNow() { return s_Clock.unscaledNow; }

    static std::int64_t FrameCount() { return s_Clock.frame; }

    /// How far the frame has come from the last fixed step to the next, 0..1.
    static float FixedStepFraction();

    /// 0 stops the game. Counts from the next frame; a negative scale is taken as 0.
    static float Scale() { return s_Clock.scale; }
    static void SetScale(float a_Scale);

    /// Above 0, every frame counts as 1/rate seconds however long it took.
    static int CaptureRate() { return s_Clock.captureRate; }
    static void SetCaptureRate(int a_FramesPerSecond) { s_Clock.captureRate = a_FramesPerSecond; }

private:
    friend class Engine;

    struct Clock {
        double now = 0, unscaledNow = 0, unstepped = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        std::int64_t frame = 0;
        int captureRate = 0;
        bool inFixedStep = false;
    };

    static void Reset() { s_Clock = {}; }
    /// A held frame moves real time only: the game waits, as it does at a scale of 0.
    static void BeginFrame(float a_RealSeconds, bool a_IsGameHeld);

    /// Enters the next fixed step that is due, or answers false and returns to the frame's time.
    static bool NextFixedStep();

    static Clock s_Clock;
};

} // namespace engine
