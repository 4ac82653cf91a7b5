// The base of the post passes: one triangle that covers the target.

#include "common.glsl"

VARYING vec2 v_Uv;

#ifdef VERTEX

void CoverScreen()
{
    v_Uv = a_Position.xy * 0.5 + 0.5;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}

#endif
