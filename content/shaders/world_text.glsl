// Story text that gathers out of the air and drifts away again. _DissolveRange runs from -1 (not yet there) through 0
// (whole) to 1 (gone).
//
// Each part of the text comes and goes at its own moment, but the moments change only over a span much wider than a
// letter, and the fade is soft: every letter is seen whole at every step, only fainter, never with holes in it.

#include "common.glsl"

VARYING vec4 v_Color;
VARYING vec2 v_Uv;
VARYING vec2 v_Place; // on the text's own canvas, in its units
VARYING float v_Dissolved;

#ifdef VERTEX

uniform vec4 _Color;
uniform float _DissolveRange;

void main()
{
    vec3 position = WorldSurface().position;
    position.y += _DissolveRange * abs(_DissolveRange) * 0.12;
    v_Color = a_Color * _Color;
    v_Uv = a_Uv;
    v_Place = a_Position.xy;
    v_Dissolved = abs(_DissolveRange);
    gl_Position = ToClip(position);
}

#else

uniform sampler2D _MainTex;
uniform float _DriftWidth; // canvas units over which the moment of fading changes from the first to the last

void main()
{
    const float SPREAD = 0.6;
    float lateness = Noise(v_Place / _DriftWidth) * SPREAD;
    float presence = Saturate((1.0 - v_Dissolved) * (1.0 + SPREAD) - lateness);
    o_Color = v_Color * texture(_MainTex, v_Uv);
    o_Color.a *= presence * presence * (3.0 - 2.0 * presence);
}

#endif
