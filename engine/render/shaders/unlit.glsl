// Vertex colour times _Color (and _MainTex), as it is. Lines and draw lists use it.

#include "common.glsl"

VARYING vec4 v_Color;
VARYING vec2 v_Uv;

#ifdef VERTEX

uniform vec4 _Color;

void main()
{
    v_Color = a_Color * _Color;
    v_Uv = a_Uv;
    gl_Position = ToClip(WorldSurface().position);
}

#else

uniform sampler2D _MainTex;

void main()
{
    o_Color = v_Color;
#ifdef TEXTURED
    o_Color *= texture(_MainTex, v_Uv);
#endif
}

#endif
