/*
 * Tunes the quality level to the measured frame rate. OnFrame waits out a start delay, launches
 * the AdaptQuality routine once and then feeds usable frames into a running average; the routine
 * wakes at the end of a period, compares that average with the two thresholds and steps through
 * QNTQuality. The average and its sample count are the link between the two, filled by one and
 * cleared by the other. Two stable periods in a row end the routine.
 */
#include "framework/quality/quality_adaption.h"

#include "engine/core/time.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "framework/quality/qnt_quality.h"

namespace QNT {

using namespace engine;

namespace {

constexpr int STABLE_PERIODS_TO_FINISH = 2;

void LogInDebugBuild([[maybe_unused]] std::string_view a_Text)
{
#ifndef NDEBUG
    Log::Message(a_Text);
#endif
}

} // namespace

void QualityAdaption::OnStart()
{
    Log::Message("[QUALITYADAPTION] starting qualityadaption");
    m_timeSinceStart = 0;
    m_finishedTesting = false;
}

void QualityAdaption::OnFrame()
{
    m_timeSinceStart += Time::UnscaledDelta();
    if (m_timeSinceStart <= m_timeIntervalBeforeStart)
        return;
    if (!std::exchange(m_bStartedtesting, true)) {
        Log::Message("[QUALITYADAPTION] finished start wait time, starting fps testing");
        StartRoutine(AdaptQuality());
    }
    // A stopped game is not an infinitely fast one, and the frames that prepare a new scene behind the loading
    // screen are slow on purpose: neither says how fast the game plays.
    if (Time::Delta() > 0 && !Rendering::IsPreparing())
        UpdateCumulativeAverageFPS(1 / Time::Delta());
}

float QualityAdaption::UpdateCumulativeAverageFPS(float a_NewFPS)
{
    // A running mean without a stored sum: samples of 30 and 60 give 30 + (60 - 30) / 2 = 45. The
    // count must go up first, or the first sample would be divided by zero.
    ++numberOfDataPoints;
    return currentAverageFps += (a_NewFPS - currentAverageFps) / float(numberOfDataPoints);
}

Routine QualityAdaption::AdaptQuality()
{
    while (stability < STABLE_PERIODS_TO_FINISH) {
        co_await WaitForSeconds{TimeIntervalToAdaptQualitySettings};
        LogInDebugBuild(fmt::format("[QUALITYADAPTION] Current Average Framerate is: {}", currentAverageFps));
        if (currentAverageFps < LowerFPSThreshold)
            StepDown();
        else if (currentAverageFps > UpperFPSThreshold)
            StepUp();
        else
            ++stability;
        // Cleared whether or not a step was taken, so that the next period is judged by its own
        // frames.
        numberOfDataPoints = 0;
        currentAverageFps = 0;
    }
    LogInDebugBuild(
        "[QUALITYADAPTION] Framerate is stable now, removing automatic adaptation. Setting QNTQualitySettings");
    // From here on CurrentQualityLevel returns the stored level instead of choosing by device,
    // which would undo the steps taken.
    m_finishedTesting = true;
    SetEnabled(false);
}

void QualityAdaption::StepDown()
{
    Log::Message("[QUALITY] qualityadaption. fps is lower than minimum so attempting to decrease quality level");
    if (QualitySettings::CurrentIndex() <= 0) {
        Log::Message(fmt::format("[QUALITYADAPTION] framerate < {} fps, & we are already at lowest quality settings, "
                                 "assuming this is stable",
                                 LowerFPSThreshold));
        // Counted as stable although too slow, since no lower level is left; otherwise the loop
        // would never end on such a device.
        ++stability;
        return;
    }
    QNTQuality::DecreaseLevel();
    RecordStep(true);
    LogInDebugBuild(fmt::format("[QUALITYADAPTION] Reducing Quality Level, now {}", QualitySettings::Current().name));
    if (flickering > 1) {
        LogInDebugBuild(fmt::format("[QUALITYADAPTION] Flickering detected, staying at {0} to stabilise.",
                                    QualitySettings::Current().name));
        m_finishedTesting = true;
    }
}

void QualityAdaption::StepUp()
{
    Log::Message("[QUALITY] qualityadaption. fps is higher than maximum so attempting to increase quality level");
    if (QualitySettings::CurrentIndex() >= QualitySettings::Count() - 1) {
        Log::Message(fmt::format("[QUALITYADAPTION] framerate > {} fps, & we are already at highest quality settings, "
                                 "assuming this is stable",
                                 UpperFPSThreshold));
        ++stability;
        return;
    }
    QNTQuality::IncreaseLevel();
    RecordStep(false);
    LogInDebugBuild(fmt::format("[QUALITYADAPTION] Increasing Quality Level, now {}", QualitySettings::Current().name));
}

void QualityAdaption::RecordStep(bool a_Down)
{
    stability = 0;
    // lastMovementWasDown starts as false, so a first step down already counts as a change: down,
    // up, down gives 1, 2, 3, while a first step up leaves 0.
    if (std::exchange(lastMovementWasDown, a_Down) != a_Down)
        ++flickering;
}

} // namespace QNT
