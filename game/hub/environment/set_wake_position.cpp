/*
 * Each frame sets the local position to the target's negated position over the scale, which must
 * not be zero: 10 at scale 5 gives -2.
 */
#include "game/hub/environment/set_wake_position.h"

#include "engine/render/shader_values.h"

namespace Corvel {

void SetWakePosition::OnFrame()
{
    GetTransform().SetLocalPosition(-objectToParticleTransform->Position() / worldSpaceScale);
    engine::Shader::Globals().SetFloat("_WakeScale", worldSpaceScale);
}

} // namespace Corvel
