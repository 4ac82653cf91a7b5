// The colours of the sky in any direction. The haze and every reflection use them too, which is what
// melts the distance into the horizon. For vertex stages.

#include "lighting.glsl"

#ifdef VERTEX

uniform vec3 _SkyZenith;
uniform vec3 _SkyLow;
uniform vec4 _SunGlow; // a: how much of the horizon it takes over
uniform mat4 _SunProjMatrix;

// Towards the sun that is drawn, which may stand lower than the one that lights the scene.
vec3 SunDirection()
{
#ifdef CV_SUN_ON
    return -normalize(vec3(_SunProjMatrix[0].z, _SunProjMatrix[1].z, _SunProjMatrix[2].z));
#else
    return _KeyDirection;
#endif
}

// What lightning adds to the sky: it is the only directional light beside the key light.
vec3 Flash(vec3 direction)
{
#ifdef CV_LIGHTNING_ON
    if (_LightCount > 0 && _LightPlaces[0].w == 0.0)
        return _LightColors[0].rgb * (1.0 + 0.6 * dot(direction, _LightPlaces[0].xyz));
#endif
    return vec3(0.0);
}

vec3 HazeColor(vec3 direction)
{
    float sunward = Saturate(dot(direction, SunDirection()) * 0.5 + 0.5);
    return mix(_FogColor, _SunGlow.rgb, _SunGlow.a * pow(sunward, 14.0)) + Flash(direction);
}

vec3 SkyColor(vec3 direction)
{
    float height = max(direction.y, 0.0);
    vec3 high = mix(_SkyLow, _SkyZenith, smoothstep(0.06, 0.5, height));
    high = mix(high, _SunGlow.rgb, _SunGlow.a * 0.75 * pow(Saturate(dot(direction, SunDirection())), 22.0));
    return mix(high + Flash(direction), HazeColor(direction), exp2(-height * 15.0));
}

#ifdef CV_UNDERWATER
uniform vec4 _WaterPosition;
uniform vec4 _UnderwaterFogColor;
uniform float _UnderwaterFogDistance;

// The water glows towards the surface and darkens towards the deep.
vec3 WaterHazeColor(vec3 direction)
{
    return _UnderwaterFogColor.rgb * (1.0 + direction.y * 0.75) + vec3(0.25, 0.2, 0.08) * max(direction.y, 0.0);
}

// How much of a point the water between it and the eye hides.
float WaterHazeAmount(vec3 position)
{
    float eye = _WaterPosition.y - _CameraPosition.y;
    float point = _WaterPosition.y - position.y;
    float submerged = Saturate(max(eye, point) / (abs(eye - point) + 0.001));
    float range = distance(position, _CameraPosition);

    // From above, far water hides its depths itself, and the haze would only creep up the islands.
    float shown = eye > -0.3 ? 1.0 : Ramp(4.0, 2.0, range / _UnderwaterFogDistance);
    return (1.0 - exp2(-3.0 * submerged * range / _UnderwaterFogDistance)) * shown;
}
#endif

// Keeps a point inside the far plane, so that no camera ever sees the world end.
vec4 ToEndlessClip(vec3 position)
{
    vec4 clip = ToClip(position);
    return vec4(clip.xy, clip.w > 0.0 ? min(clip.z, clip.w * 0.999995) : clip.z, clip.w);
}

#endif
