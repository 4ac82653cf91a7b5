#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// Measures the frame rate in test periods and steps the quality level down or up, until two periods in a row need
/// no step. It then disables itself.
class QualityAdaption : public engine::Component {
public:
    /// In real seconds.
    float m_timeIntervalBeforeStart = 2;
    /// The length of a test period, in game time.
    float TimeIntervalToAdaptQualitySettings = 2;
    float LowerFPSThreshold = 29;
    float UpperFPSThreshold = 40;
    /// Set when the rate is stable, and already when the level has gone down, up and down again.
    bool m_finishedTesting = false;

private:
    void OnStart() override;
    void OnFrame() override;

    float UpdateCumulativeAverageFPS(float a_NewFPS);
    engine::Routine AdaptQuality();
    void StepDown();
    void StepUp();
    void RecordStep(bool a_Down);

    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    /// Periods in a row without a step.
    int stability = 0;
    bool lastMovementWasDown = false;
    /// Changes of direction.
    int flickering = 0;
    bool m_bStartedtesting = false;
    float m_timeSinceStart = 0;
};

} // namespace QNT
