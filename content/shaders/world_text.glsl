// Story text that gathers from drifting grains and blows away again. _DissolveRange runs from -1
// (not yet there) through 0 (whole) to 1 (gone).

#include "common.glsl"

VARYING vec4 v_Color;
VARYING vec4 v_Places; // xy: in the glyphs' texture, zw: in the grain
VARYING float v_Dissolved;

#ifdef VERTEX

uniform vec4 _Color;
uniform float _DissolveRange;
uniform float _GrainsPerUnit;

void main()
{
    vec3 position = WorldSurface().position;
    position.y += _DissolveRange * abs(_DissolveRange) * 0.12;
    v_Color = a_Color * _Color;
    v_Places = vec4(a_Uv, vec2(position.x + position.z, position.y) * _GrainsPerUnit);
    v_Dissolved = abs(_DissolveRange);
    gl_Position = ToClip(position);
}

#else

uniform sampler2D _MainTex;

void main()
{
    float grain = Noise(v_Places.zw) * 0.45 + Noise(v_Places.zw * 0.06) * 0.55;
    o_Color = v_Color * texture(_MainTex, v_Places.xy);
    o_Color.a *= Ramp(0.0, 0.2, grain + 0.2 - v_Dissolved * 1.2);
}

#endif
