/*
 * Turns the enabled lights and the last enabled atmosphere into uniform values. The key light is
 * chosen first, because both the ground bounce and the list of the other lights depend on it. That
 * list is sorted by how near the viewer is to each light's reach and then cut to a fixed count.
 * Nothing is kept between calls, so the values are only as fresh as the last WriteLighting.
 */
#include "engine/render/internal/lighting.h"

#include "engine/render/light.h"
#include "engine/render/shader_values.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MAX_OTHER_LIGHTS = 4;

/// The share of the key light that level ground throws back at a bounce intensity of 1.
constexpr float GROUND_BOUNCE = 0.2f;

Color Radiance(const Light& a_Light) { return a_Light.m_Color.Shaded(a_Light.m_Intensity); }

void WriteOtherLights(ShaderValues& a_Values, const Light* a_Key, Vector3 a_Eye)
{
    std::vector<const Light*> others;
    for (const Light* light : Light::AllEnabled()) {
        if (light != a_Key && light->m_Intensity > 0 && (light->m_Type == LightType::Directional || light->m_Range > 0))
            others.push_back(light);
    }
    // Point-like lights are ranked by the distance from the eye to the edge of their range: one 10
    // away with range 4 scores 6, and a negative score means the eye is inside. Directional lights
    // come before all of these, and ties keep their enabled order.
    std::ranges::stable_sort(others, {}, [&](const Light* a_Light) {
        return a_Light->m_Type == LightType::Directional
                   ? -INFINITE
                   : Distance(a_Light->GetTransform().Position(), a_Eye) - a_Light->m_Range;
    });
    others.resize(std::min(others.size(), MAX_OTHER_LIGHTS));

    std::vector<Vector4> places, colors;
    for (const Light* light : others) {
        const Transform& transform = light->GetTransform();
        // The filter above let through only ranges over 0, so this division is finite; a range of
        // 4 is stored as 0.25.
        places.push_back(light->m_Type == LightType::Directional ? ToVector4(-transform.Forward())
                                                                 : ToVector4(transform.Position(), 1 / light->m_Range));
        const Color color = Radiance(*light);
        colors.push_back({color.r, color.g, color.b, 1});
    }
    a_Values.SetInt("_LightCount", int(others.size()));
    a_Values.SetVectorArray("_LightPlaces", std::move(places));
    a_Values.SetVectorArray("_LightColors", std::move(colors));
}

} // namespace

const Light* FindKeyLight()
{
    const Light* brightest = nullptr;
    for (const Light* light : Light::AllEnabled()) {
        if (light->m_Type != LightType::Directional)
            continue;
        // The first shadow caster wins whatever its intensity. Without one, the brightest is
        // taken, and the earlier of two equals.
        if (light->m_CastsShadows)
            return light;
        if (!brightest || light->m_Intensity > brightest->m_Intensity)
            brightest = light;
    }
    return brightest;
}

void WriteLighting(ShaderValues& a_Values, Vector3 a_Eye)
{
    const Light* key = FindKeyLight();
    const Vector3 toKey = key ? -key->GetTransform().Forward() : Vector3::UP;
    const Color keyColor = key ? Radiance(*key) : Color::BLACK;
    // The lower the key light stands, the less it bounces: with a bounce intensity of 1 it gives
    // 0.2 from straight above, 0.1 where toKey.y is 0.5, and nothing from below the horizon.
    const float bounce = key ? key->m_BounceIntensity * GROUND_BOUNCE * Clamp01(toKey.y) : 0;
    a_Values.SetVector("_KeyDirection", ToVector4(toKey));
    a_Values.SetColor("_KeyColor", keyColor);

    const std::vector<Atmosphere*>& atmospheres = Atmosphere::AllEnabled();
    const Atmosphere::Settings air = atmospheres.empty() ? Atmosphere::Settings{} : atmospheres.back()->m_Settings;
    a_Values.SetColor("_AmbientSky", air.ambientSky);
    a_Values.SetColor("_AmbientGround", air.ambientGround + keyColor * bounce);
    a_Values.SetColor("_FogColor", air.fogColor);
    // The floor keeps a half distance of 0 from dividing by zero; it then gives 1000.
    a_Values.SetVector("_FogRange", {air.fogStart, 1 / std::max(air.fogHalfDistance, 0.001f)});

    WriteOtherLights(a_Values, key, a_Eye);
}

} // namespace engine
