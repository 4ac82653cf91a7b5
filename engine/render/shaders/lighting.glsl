// Light and fog are worked out per vertex; only the key light's shadow is looked up per pixel.

#include "common.glsl"

#ifdef SHADOWS
VARYING vec4 v_Shadow; // xyz: place in the shadow map, w: the shadow's strength
// x: how far apart the look-ups lie, in the map's units; y: how many to make at most.
VARYING vec2 v_ShadowTaps;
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
// x: strength, y: a texel in the map's units, z: a texel in world units, w: look-ups at most. The quality level
// changes only these values, so that a change of level builds no new code.
uniform vec4 _ShadowShape;
#endif

void PassShadow(Surface surface)
{
#ifdef SHADOWS
    // Lifting the point off its surface keeps the surface from shadowing itself.
    vec3 place = (_WorldToShadow * vec4(surface.position + surface.normal * _ShadowShape.z * 1.6, 1.0)).xyz;
    v_Shadow = vec4(place, _ShadowShape.x);
    v_ShadowTaps = _ShadowShape.yw;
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
    // Two opposite look-ups that agree settle it; only the edge of a shadow needs the other two. A single look-up
    // lies on the point itself, and none at all leaves the point lit.
    vec2 offset = vec2(0.8, 0.3) * v_ShadowTaps.x;
    float sum = 0.0;
    float taps = 0.0;
    while (taps < v_ShadowTaps.y) {
        sum += textureLod(_ShadowMap, v_Shadow.xyz + vec3(offset, 0.0), 0.0);
        ++taps;
        offset = taps == 2.0 ? vec2(-offset.y, offset.x) : -offset;
        if (taps == 2.0 && abs(sum - 1.0) > 0.999)
            break;
    }
    float lit = taps > 0.0 ? sum / taps : 1.0;
    vec3 offCentre = abs(v_Shadow.xyz - 0.5);
    float inside = Ramp(0.5, 0.42, max(max(offCentre.x, offCentre.y), offCentre.z));
    return mix(1.0, lit, v_Shadow.w * inside);
#else
    return 1.0;
#endif
}

#endif
