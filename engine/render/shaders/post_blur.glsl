// Blurs the small picture along one axis: the bloom widely, the occlusion less.

#include "screen_pass.glsl"

VARYING vec2 v_Step;

#ifdef VERTEX

uniform vec2 _Step;

void main()
{
    CoverScreen();
    v_Step = _Step;
}

#else

uniform sampler2D _Source;

void main()
{
    vec4 near = texture(_Source, v_Uv + v_Step * 0.8) + texture(_Source, v_Uv - v_Step * 0.8);
    vec4 far = texture(_Source, v_Uv + v_Step * 3.4) + texture(_Source, v_Uv - v_Step * 3.4);
    o_Color = vec4(near.rgb * 0.3 + far.rgb * 0.2, near.a * 0.4 + far.a * 0.1);
}

#endif
