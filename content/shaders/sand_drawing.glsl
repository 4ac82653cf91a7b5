// Lays the picture that groove.glsl has drawn on the sand.

#include "sky_light.glsl"

VARYING vec2 v_Uv;
VARYING vec4 v_Light; // a: the share that the haze leaves

#ifdef VERTEX

void main()
{
    Surface surface = WorldSurface();
    v_Uv = a_Uv;
    v_Light = vec4(FillLight(surface) + KeyLight(surface), 1.0 - FogAmount(surface.position));
    gl_Position = ToClip(surface.position);
}

#else

uniform sampler2D _MainTex;

const vec3 WET_SAND = vec3(0.34, 0.25, 0.2);
const vec3 CRUMBS = vec3(1.0, 0.94, 0.8);

void main()
{
    vec2 marks = 1.0 - texture(_MainTex, v_Uv).rg;
    float cover = marks.x + marks.y * 0.7;
    o_Color = vec4(mix(CRUMBS, WET_SAND, marks.x / (cover + 0.001)) * v_Light.rgb, Saturate(cover) * v_Light.a);
}

#endif
