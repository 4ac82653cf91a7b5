/*
 * Splits each flash between a routine and the frame update, which share the `lightning` flag.
 * `FlashLoop` chooses a direction and a curve, raises the flag and waits, then `OnFrame` plays the
 * curve and lowers the flag, which lets the routine go on to its pause.
 */
#include "game/hub/environment/lightning_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/shader_values.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr std::string_view KEYWORD = "CV_LIGHTNING_ON";

} // namespace

void LightningController::OnComponentCreated() { lightSource = GetComponent<Light>(); }

void LightningController::OnStart()
{
    if (!lightSource)
        return;
    lightSource->SetEnabled(true);
    // The light stays enabled and is dark between flashes through zero intensity alone.
    lightSource->m_Intensity = 0;
    Shader::Globals().SetKeyword(KEYWORD, true);
    lightningRoutine = StartRoutine(FlashLoop());
}

Routine LightningController::FlashLoop()
{
    Random& random = Random::Shared();
    // Checked again before each flash. Once the list is found empty the routine ends, and curves
    // added afterwards start nothing.
    while (!lightningCurves.empty()) {
        GetTransform().SetEulerAngles({random.Range(20, 90), random.Range(0, 360), 0});
        randomCurveIndex = int(random.Index(lightningCurves.size()));
        lightning = true;
        co_await WaitWhile([this] { return lightning; });
        co_await WaitForSeconds{random.Range(LightningDelayMinMax.x, LightningDelayMinMax.y)};
    }
}

void LightningController::OnFrame()
{
    if (!lightning || !lightSource)
        return;
    // Progress runs from 0 to 1: at x = 2, a frame of 0.125 seconds adds 0.25, so the fourth frame
    // ends the flash.
    lightningFade += Time::Delta() * LightningFlashMinMax.x;
    if (lightningFade >= 1) {
        lightningFade = 0;
        lightSource->m_Intensity = 0;
        lightning = false;
    } else {
        lightSource->m_Intensity = lightningCurves.at(randomCurveIndex).Evaluate(lightningFade);
    }
}

void LightningController::OnDisabled() { Shader::Globals().SetKeyword(KEYWORD, false); }

} // namespace Corvel
