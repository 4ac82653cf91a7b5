/*
 * Ties a global shader keyword to the component's enabled state and republishes the water's
 * position, tint, fog and caustic settings each frame, so edits to the fields take effect while it
 * runs. Disabling clears just the keyword; the other values stay as they were last set.
 */
#include "game/hub/environment/underwater_controller.h"

#include "engine/render/shader_values.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr std::string_view KEYWORD = "CV_UNDERWATER";

} // namespace

void UnderwaterController::OnEnabled() { Shader::Globals().SetKeyword(KEYWORD, true); }

void UnderwaterController::OnDisabled() { Shader::Globals().SetKeyword(KEYWORD, false); }

// The keyword is global and would otherwise outlast the component.
void UnderwaterController::OnComponentDestroyed() { OnDisabled(); }

void UnderwaterController::OnFrame()
{
    ShaderValues& globals = Shader::Globals();
    // Without both a texture and a light, the caustic texture and matrix set earlier remain. The
    // normal map is optional, but is sent only along with those two.
    if (causticTexture && lightsource) {
        globals.SetTexture("_CausticTex", causticTexture);
        globals.SetMatrix("_CausticMatrix", lightsource->WorldToLocal());
        if (normalTexture)
            globals.SetTexture("_NormalMap", normalTexture);
    }
    globals.SetVector("_WaterPosition", ToVector4(GetTransform().Position()));
    globals.SetFloat("_UnderwaterCausticIntensity", causticIntensity);
    globals.SetFloat("_UnderwaterCausticScale", causticScale);
    globals.SetVector("_UnderwaterCausticSpeed", {causticSpeed.x, causticSpeed.y});
    globals.SetColor("_UnderwaterTint", underwaterTint);
    globals.SetColor("_UnderwaterFogColor", underwaterFogColor);
    globals.SetFloat("_UnderwaterFogDistance", underwaterFogDistance);
}

} // namespace Corvel
