#pragma once

#include "engine/math/vector.h"

namespace engine {

class Light;
class ShaderValues;

/// Null when no directional light is on.
const Light* FindKeyLight();

/// Writes the lights and the atmosphere as shaders/lighting.glsl reads them, for a viewer at `a_Eye`.
void WriteLighting(ShaderValues& a_Values, Vector3 a_Eye);

} // namespace engine
