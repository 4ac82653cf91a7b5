// Light and fog are worked out per vertex; only the key light's shadow is looked up per pixel.

#include "common.glsl"

#ifdef SHADOWS
VARYING vec4 v_Shadow; // xyz: place in the shadow map, w: the shadow's strength
VARYING float v_ShadowTexel;
#endif

#ifdef VERTEX

uniform vec3 _KeyDirection; // towards the light
uniform vec3 _KeyColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
uniform vec3 _FogColor;
uniform vec2 _FogRange; // x: start, y: density

// The other lights. xyz: position, or direction towards the light; w: 1 / range, or 0 for a directional one.
uniform int _LightCount;
uniform vec4 _LightPlaces[4];
uniform vec4 _LightColors[4];

// All light that no shadow takes away.
vec3 FillLight(Surface surface)
{
    vec3 light = mix(_AmbientGround, _AmbientSky, surface.normal.y * 0.5 + 0.5);
    for (int i = 0; i < _LightCount; ++i) {
        vec4 place = _LightPlaces[i];
        vec3 toLight = place.xyz - (place.w > 0.0 ? surface.position : vec3(0.0));
        float reach = Saturate(1.0 - length(toLight) * place.w);
        light += _LightColors[i].rgb * reach * reach * Saturate(dot(surface.normal, normalize(toLight)) * 0.7 + 0.3);
    }
    return light;
}

// The square root stands in for a gamma curve: a low sun still lights level ground.
vec3 KeyLight(Surface surface)
{
    float facing = Saturate(dot(surface.normal, _KeyDirection));
    return _KeyColor * mix(facing, sqrt(facing), 0.7);
}

float FogAmount(vec3 position)
{
    return 1.0 - exp2(-max(distance(position, _CameraPosition) - _FogRange.x, 0.0) * _FogRange.y);
}

#ifdef SHADOWS
uniform mat4 _WorldToShadow;
uniform vec3 _ShadowShape; // x: strength, y: a texel in the map's units, z: a texel in world units
#endif

void PassShadow(Surface surface)
{
#ifdef SHADOWS
    // Lifting the point off its surface keeps the surface from shadowing itself.
    vec3 place = (_WorldToShadow * vec4(surface.position + surface.normal * _ShadowShape.z * 1.6, 1.0)).xyz;
    v_Shadow = vec4(place, _ShadowShape.x);
    v_ShadowTexel = _ShadowShape.y;
#endif
}

#else

#ifdef SHADOWS
uniform highp sampler2DShadow _ShadowMap;
#endif

// 1 in the key light, less in its shadow.
float Sunlit()
{
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    // Two opposite look-ups that agree settle it; only the edge of a shadow needs the other two.
    vec2 offset = vec2(0.8, 0.3) * v_ShadowTexel;
    float sum = 0.0;
    float taps = 0.0;
    for (;;) {
        sum += textureLod(_ShadowMap, v_Shadow.xyz + vec3(offset, 0.0), 0.0);
        ++taps;
        offset = taps == 2.0 ? vec2(-offset.y, offset.x) : -offset;
        if (taps >= 4.0 || (taps == 2.0 && abs(sum - 1.0) > 0.999))
            break;
    }
    float lit = sum / taps;
#else
    float lit = texture(_ShadowMap, v_Shadow.xyz);
#endif
    vec3 offCentre = abs(v_Shadow.xyz - 0.5);
    float inside = Ramp(0.5, 0.42, max(max(offCentre.x, offCentre.y), offCentre.z));
    return mix(1.0, lit, v_Shadow.w * inside);
#else
    return 1.0;
#endif
}

#endif
