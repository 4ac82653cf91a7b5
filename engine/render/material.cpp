/*
 * Starts each material with a white `_Color` and keeps the `TEXTURED` keyword in step with the
 * main texture.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::string a_Shader, RenderState a_State) : m_State(a_State), m_Shader(std::move(a_Shader))
{
    SetMainColor(Color::WHITE);
}

void Material::SetMainTexture(std::shared_ptr<Texture> a_Texture)
{
    // Tested before the move below empties the pointer.
    SetKeyword("TEXTURED", a_Texture != nullptr);
    SetTexture("_MainTex", std::move(a_Texture));
}

} // namespace engine
