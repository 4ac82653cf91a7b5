// A particle drawn from its quad's coordinates: a soft puff, or with the keyword DOT, RING or BUBBLE
// that shape. It takes the scene's light unless GLOWING is set.

#include "lighting.glsl"

VARYING vec4 v_Color;
VARYING vec2 v_Uv;

#ifdef VERTEX

uniform vec4 _Color;
uniform float _TowardsEye; // the share of the way by which it cheats the depth test

void main()
{
    Surface surface = Surface(WorldSurface().position, vec3(0.0, 1.0, 0.0));
    v_Color = a_Color * _Color;
#ifndef GLOWING
    v_Color.rgb *= min(FillLight(surface) + _KeyColor * 0.8, 1.1);
#endif
    v_Color.a *= 1.0 - FogAmount(surface.position);
    v_Uv = a_Uv;
    gl_Position = ToClip(mix(surface.position, _CameraPosition, _TowardsEye));
}

#else

uniform sampler2D _MainTex;

void main()
{
    o_Color = v_Color;
    vec2 point = v_Uv * 2.0 - 1.0;
    float radius = length(point);
#if defined(TEXTURED)
    o_Color *= texture(_MainTex, v_Uv);
#elif defined(DOT)
    o_Color.a *= Ramp(1.0, 0.7, radius);
#elif defined(RING)
    o_Color.a *= Ramp(0.1, 0.03, abs(radius - 0.9));
#elif defined(BUBBLE)
    float shine = Ramp(0.3, 0.15, distance(point, vec2(-0.3, 0.35)));
    o_Color.a *= Ramp(1.0, 0.88, radius) * max(0.15 + 0.85 * Ramp(0.6, 0.9, radius), shine);
#else
    float body = Saturate(1.0 - radius * radius);
    o_Color.a *= body * body;
#endif
}

#endif
