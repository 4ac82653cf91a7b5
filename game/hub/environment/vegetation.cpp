/*
 * Publishes the wind and the characters' positions as global shader values. The wind is sent only
 * when Apply runs, while the character array is refilled and sent again every frame.
 */
#include "game/hub/environment/vegetation.h"

#include "engine/render/shader_values.h"

using namespace engine;

namespace Corvel {

void WindController::Apply()
{
    ShaderValues& globals = Shader::Globals();
    globals.SetVector("_WindDirection", ToVector4(GetTransform().Forward()));
    globals.SetFloat("_WindStrength", windStrength);
    globals.SetFloat("_WindSpeed", windSpeed);
}

void CharacterVertexOffset::OnStart()
{
    // A negative maximum gives an empty array. The length is settled here, before the first fill.
    positionVectors.assign(std::max(maxCharacters, 0), {});
    Shader::Globals().SetVectorArray("_TransformVector", positionVectors);
}

void CharacterVertexOffset::OnFrame()
{
    // The smallest of the three sizes keeps both lists within bounds: a maximum of 2 with 3
    // transforms fills 2 slots. An empty reference zeroes its slot, radius included.
    const int count = std::min({maxCharacters, int(characterTransforms.size()), int(positionVectors.size())});
    for (int i = 0; i < count; ++i)
        positionVectors[i] = characterTransforms[i] ? ToVector4(characterTransforms[i]->Position(), Radius) : Vector4{};
    Shader::Globals().SetInt("_TransformCount", maxCharacters);
    Shader::Globals().SetVectorArray("_TransformVector", positionVectors);
}

} // namespace Corvel
