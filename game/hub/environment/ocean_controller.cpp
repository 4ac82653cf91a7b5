/*
 * Copies the ocean's settings into the global shader values on creation, so later edits to the
 * fields don't reach the shaders. The scale also goes into a per-run record, which the static
 * getter reads without needing the component.
 */
#include "game/hub/environment/ocean_controller.h"

#include "engine/core/per_run.h"
#include "engine/render/shader_values.h"

using namespace engine;

namespace Corvel {
namespace {

struct PublishedOcean {
    Vector3 scale;
};

} // namespace

Vector3 OceanController::oceanSpeedStatic() { return PerRun<PublishedOcean>().scale; }

void OceanController::OnComponentCreated()
{
    ShaderValues& globals = Shader::Globals();
    globals.SetFloat("_OceanSpeed", oceanSpeed);
    globals.SetVector("_OceanScale", ToVector4(oceanScale));
    globals.SetFloat("_NormalIntensity", normalIntensity);
    globals.SetTexture("_WorldNormal", worldNormalHeightMap);
    PerRun<PublishedOcean>().scale = oceanScale;
}

} // namespace Corvel
