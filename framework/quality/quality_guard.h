#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace QNT {

/// Keeps the frames that the player sees within a budget, where the adaptation's test periods would let them run
/// slow for seconds. When the whole frames that end a preparation behind a cover take longer than `m_CoveredBudget`
/// to draw, it steps the quality level down at once and keeps the cover up until the lower level has drawn such
/// frames too; in view, `m_SlowFramesInView` frames in a row over `m_InViewBudget` step it down, and end the
/// adaptation on its object, which would otherwise step back up. It never steps up, and it goes on for the whole
/// run.
class QualityGuard : public engine::Component {
public:
    /// In real seconds. Below the budget in view, which the frames under a lifting cover spend on the cover too.
    float m_CoveredBudget = 0.04f;
    float m_InViewBudget = 0.05f;
    int m_SlowFramesInView = 2;
    /// Whether something opaque hides the whole picture. Without it, nothing ever does.
    std::function<bool()> m_IsCovered;
    /// How long the last frame took to draw; without it, the renderer's own measure, but never more than the time
    /// that the engine was handed for that frame. The rest of a frame, such as the building of a scene, is left out,
    /// since a level changes only the drawing.
    std::function<float()> m_DrawingSeconds;

private:
    void OnFrame() override;
    /// False when the engine's setting did not go down, as at the lowest level.
    bool StepDown(float a_Seconds);
    void EndAdaptation();

    bool m_LastWasPreparing = false;
    bool m_LastWasInView = false;
    int m_SlowInARow = 0;
};

} // namespace QNT
