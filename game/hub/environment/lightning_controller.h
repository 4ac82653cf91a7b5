#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace Corvel {

/// Flashes the light on its object at random intervals, each time from another direction.
class LightningController : public engine::Component {
public:
    float lightningBrightness = 2;              ///< Not read: the curves give the intensity.
    engine::Vector2 LightningFlashMinMax{1, 2}; ///< A flash lasts 1 / x seconds; y is not read.
    engine::Vector2 LightningDelayMinMax{2, 5}; ///< The pause between flashes, in seconds.

    /// Intensity from time 0 to 1; each flash picks one. Without any there are no flashes.
    std::vector<engine::Curve> lightningCurves;

private:
    void OnComponentCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnComponentDestroyed() override { OnDisabled(); }
    engine::Routine FlashLoop();

    float lightningFade = 0;
    bool lightning = false;
    engine::Ref<engine::Light> lightSource;
    engine::RoutineHandle lightningRoutine;
    int randomCurveIndex = 0;
};

} // namespace Corvel
