/*
 * Publishes a texture projection to the global shader values while its light is usable. The base
 * class decides whether to project and switches the keyword, and each subclass supplies its
 * texture check and its values.
 */
#include "game/hub/environment/light_projectors.h"

#include "engine/render/light.h"
#include "engine/render/shader_values.h"

using namespace engine;

namespace Corvel {

void LightProjector::Refresh()
{
    lightSource = GetComponent<Light>();
    const bool usable =
        lightSource && lightSource->IsEnabled() && lightSource->m_Type == LightType::Directional && HasTexture();
    // Written in both cases, so a refresh that finds the light or texture unusable also clears a
    // keyword set earlier.
    Shader::Globals().SetKeyword(m_Keyword, usable);
    if (usable)
        Publish(Shader::Globals());
}

void LightProjector::OnDisabled() { Shader::Globals().SetKeyword(m_Keyword, false); }

void AdvancedLightCookie::Publish(ShaderValues& a_Globals) const
{
    // The matrix is taken at refresh, so a later turn of the object isn't passed on until the next
    // one.
    a_Globals.SetMatrix("_CookieMatrix", GetTransform().WorldToLocal());
    a_Globals.SetTexture("_CookieTex", cookieTexture);
    a_Globals.SetVector("_CookieScale", {cookieScale.x, cookieScale.y});
    a_Globals.SetVector("_CookieSpeed", {cookieSpeed.x, cookieSpeed.y});
}

void SunProjector::Publish(ShaderValues& a_Globals) const
{
    a_Globals.SetMatrix("_SunProjMatrix", GetTransform().WorldToLocal());
    a_Globals.SetTexture("_SunTex", sunTexture);
    a_Globals.SetFloat("_SunScale", sunScale);
}

} // namespace Corvel
