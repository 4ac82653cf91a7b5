// How everything solid on the coast is shaded: sun and cloud shadows, haze, and under water tint, fog
// and caustics. The vertex stage ends with `Shade`, and the fragment stage calls `Shaded`.

#include "sky_light.glsl"

VARYING vec3 v_Fill;
VARYING vec3 v_Key;
VARYING vec3 v_Haze;
#ifdef CV_UNDERWATER
VARYING vec4 v_Caustic;  // xy: place in the pattern, zw: place in the map that distorts it
VARYING vec2 v_Submerged; // x: depth, y: the caustics' strength
#endif

#ifdef VERTEX

uniform mat4 _CookieMatrix;
uniform sampler2D _CookieTex;
uniform vec2 _CookieScale;
uniform vec2 _CookieSpeed;

// 1 under open sky, less under a cloud.
float CloudLight(vec3 position)
{
#ifdef COOKIE_ON
    return textureLod(_CookieTex, (_CookieMatrix * vec4(position, 1.0)).xy * _CookieScale + _CookieSpeed * _Time, 0.0).r;
#else
    return 1.0;
#endif
}

#ifdef CV_UNDERWATER
uniform mat4 _CausticMatrix;
uniform float _UnderwaterCausticIntensity;
uniform float _UnderwaterCausticScale;
uniform vec2 _UnderwaterCausticSpeed;
uniform vec4 _UnderwaterTint;

void Submerge(vec3 position)
{
    float depth = _WaterPosition.y - position.y;
    float fog = WaterHazeAmount(position);
    vec3 tint = mix(vec3(1.0), _UnderwaterTint.rgb, Ramp(0.0, 1.5, depth)) * (1.0 - fog);
        // Water scatters light into every corner, so nothing in it is very dark.
    v_Fill *= tint * (1.0 + 0.25 * Ramp(0.0, 1.0, depth));
    v_Key *= tint * (1.0 - 0.3 * Ramp(0.0, 1.0, depth));
    v_Haze = mix(v_Haze, WaterHazeColor(normalize(position - _CameraPosition)), fog);

    vec2 place = (_CausticMatrix * vec4(position, 1.0)).xy * _UnderwaterCausticScale;
    vec2 drift = _UnderwaterCausticSpeed * _Time;
    v_Caustic = vec4(place + drift, place * 0.4 - drift);
    v_Submerged = vec2(depth, _UnderwaterCausticIntensity);
}
#endif

// `glow` is light of the surface's own, or a reflection.
void Shade(Surface surface, vec3 albedo, vec3 glow)
{
    float fog = FogAmount(surface.position);
    v_Fill = (albedo * FillLight(surface) + glow) * (1.0 - fog);
    v_Key = albedo * KeyLight(surface) * CloudLight(surface.position) * (1.0 - fog);
    v_Haze = HazeColor(normalize(surface.position - _CameraPosition)) * fog;
#ifdef CV_UNDERWATER
    Submerge(surface.position);
#endif
    PassShadow(surface);
    gl_Position = ToEndlessClip(surface.position);
}

#else

uniform sampler2D _CausticTex;
uniform sampler2D _NormalMap;

// Sky light alone would leave a shadow on yellow sand grey.
const vec3 SHADOW_TINT = vec3(0.06, 0.1, 0.3);

// `detail` scales the colour that the vertex stage was given, and `relief` only its share of the sun.
vec3 Shaded(vec3 detail, float relief)
{
#if defined(CV_UNDERWATER) && SHADER_LOD >= 200
    vec2 wobble = (texture(_NormalMap, v_Caustic.zw).rg - 0.5) * 0.16;
    relief *= 1.0 + (texture(_CausticTex, v_Caustic.xy + wobble).r - 0.2) * v_Submerged.y * Ramp(0.0, 0.4, v_Submerged.x);
#endif
    return (v_Fill + mix(SHADOW_TINT * v_Key.g, v_Key * relief, Sunlit())) * detail + v_Haze;
}

#endif
