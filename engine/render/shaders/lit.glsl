// Vertex colour times _Color (and _MainTex), lit, shadowed and fogged.

#include "lighting.glsl"

VARYING vec4 v_Fill;
VARYING vec3 v_Key;
VARYING vec3 v_Fog;
VARYING vec2 v_Uv;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _Emission;

void main()
{
    Surface surface = WorldSurface();
    vec4 albedo = a_Color * _Color;
    float fog = FogAmount(surface.position);
    v_Fill = vec4((albedo.rgb * FillLight(surface) + _Emission.rgb) * (1.0 - fog), albedo.a);
    v_Key = albedo.rgb * KeyLight(surface) * (1.0 - fog);
    v_Fog = _FogColor * fog;
    v_Uv = a_Uv;
    PassShadow(surface);
    gl_Position = ToClip(surface.position);
}

#else

uniform sampler2D _MainTex;

void main()
{
    o_Color = vec4(v_Fill.rgb + v_Key * Sunlit(), v_Fill.a);
#ifdef TEXTURED
    o_Color *= texture(_MainTex, v_Uv);
#endif
    o_Color.rgb += v_Fog;
}

#endif
