// The foam behind a boat. Its particles live in a mirrored, shrunken space (see SetWakePosition), and
// are put back on the swell here.

#include "lighting.glsl"

VARYING vec4 v_Color;
VARYING vec4 v_Place; // xy: within the particle, zw: on the sea

#ifdef VERTEX

#include "waves.glsl"

uniform float _WakeScale;

void main()
{
    vec3 position = -WorldSurface().position * _WakeScale;
    position.y = Swell(position.xz, _Time).y + 0.06;
    Surface surface = Surface(position, vec3(0.0, 1.0, 0.0));
    v_Color = a_Color * vec4(min(FillLight(surface) + KeyLight(surface), 1.0), 1.0);
    v_Place = vec4(a_Uv * 2.0 - 1.0, position.xz);
    gl_Position = ToClip(position);
}

#else

void main()
{
    float body = Ramp(0.45, 0.0, abs(length(v_Place.xy) - 0.55));
    o_Color = vec4(v_Color.rgb, Ramp(0.0, 0.2, body * v_Color.a - Noise(v_Place.zw * 9.0) * 0.7) * 0.45);
}

#endif
