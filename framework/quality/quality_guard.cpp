#include "framework/quality/quality_guard.h"

#include "engine/core/time.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "framework/quality/qnt_quality.h"
#include "framework/quality/quality_adaption.h"

namespace QNT {

using namespace engine;

void QualityGuard::OnFrame()
{
    // Each frame judges the one before, whose drawing has ended. That frame lasted no longer than the time that this
    // one was handed, so a run that steps a clock of its own, as a recording or a test does, is judged by its clock.
    const float seconds =
        m_DrawingSeconds ? m_DrawingSeconds() : std::min(Rendering::LastFrameSeconds(), Time::UnscaledDelta());
    const bool preparing = Rendering::IsPreparing();
    const bool inView = !preparing && !(m_IsCovered && m_IsCovered());
    const bool endedPreparation = std::exchange(m_LastWasPreparing, preparing) && !preparing;
    const bool wasInView = std::exchange(m_LastWasInView, inView);

    if (endedPreparation) {
        // That frame drew the new scene whole, as the first frames in view will: a lower level must settle before
        // they come.
        m_SlowInARow = 0;
        if (seconds > m_CoveredBudget && StepDown(seconds)) {
            Rendering::Settle();
            m_LastWasPreparing = Rendering::IsPreparing();
        }
        return;
    }
    m_SlowInARow = wasInView && seconds > m_InViewBudget ? m_SlowInARow + 1 : 0;
    if (m_SlowInARow >= m_SlowFramesInView) {
        m_SlowInARow = 0;
        if (StepDown(seconds))
            EndAdaptation();
    }
}

void QualityGuard::EndAdaptation()
{
    // The player has seen the level above run slow: an adaptation that went back up to it would show that again.
    const Ref<QualityAdaption> adaption = GetComponent<QualityAdaption>();
    if (!adaption || !adaption->IsEnabled())
        return;
    adaption->StopAllRoutines();
    adaption->m_finishedTesting = true;
    adaption->SetEnabled(false);
}

bool QualityGuard::StepDown(float a_Seconds)
{
    const int level = QualitySettings::CurrentIndex();
    if (level <= 0)
        return false;
    Log::Message(
        fmt::format("[QUALITY] a frame took {:.0f} ms, so stepping the quality level down at once", a_Seconds * 1000));
    QNTQuality::DecreaseLevel();
    // Whatever the level that the quality component holds, a cover is never kept up for a step that was not taken.
    return QualitySettings::CurrentIndex() < level;
}

} // namespace QNT
