// The wave that wipes the drawing: a sheet of water from the sea, at v = 0, to its foaming front, at v = 1.

#include "sky_light.glsl"

VARYING vec4 v_Place; // xy: in the ripple texture, z: how far behind the front, w: how solid the sheet is
VARYING vec3 v_Water;
VARYING vec3 v_Foam;

#ifdef VERTEX

uniform float _WaveState;
uniform vec2 _WaveReach; // the z of its front at rest, and at its highest
uniform vec4 _Color;

void main()
{
    Surface surface = WorldSurface();
    float x = surface.position.x;
    float tongues = sin(x * 0.9 + 1.0) * 0.28 + sin(x * 2.3 + _Time) * 0.1;
    float front = mix(_WaveReach.x, _WaveReach.y, sin(_WaveState * 1.57)) + tongues;
    float z = mix(_WaveReach.x + 2.5, front, a_Uv.y);
    surface.position.z = z;

    vec3 light = FillLight(surface) + KeyLight(surface);
    light = mix(light, vec3(Luminance(light)), 0.4);
    v_Water = _Color.rgb * light;
    v_Foam = min(light * 0.6 + Luminance(light) * 0.5, 1.0);
    v_Place = vec4(vec2(x, z - front * 0.8) * vec2(0.085, 0.13), z - front,
                   Ramp(0.0, 0.1, _WaveState) * Ramp(2.5, 0.0, z - _WaveReach.x));
    gl_Position = _WaveState > 0.0 ? ToClip(surface.position) : vec4(0.0, 0.0, 2.0, 1.0);
}

#else

uniform sampler2D _Ripples; // rg: slope, b: smooth noise, a: the lace of foam

void main()
{
    vec4 ripples = texture(_Ripples, v_Place.xy);
    float behind = v_Place.z - ripples.b * 0.3;
    float foam = max(Ramp(0.14, 0.1, behind - ripples.a * 0.22), Ramp(0.0, 0.14, ripples.a - 0.42 - min(behind * 0.3, 0.62) + ripples.b * 0.12) * 0.8);
    float alpha = max(mix(0.45, 0.82, Ramp(0.0, 3.0, behind)), foam * 0.95);
    o_Color = vec4(mix(v_Water + (ripples.g - 0.5) * 0.12, v_Foam, foam), alpha * Ramp(0.0, 0.02, behind) * v_Place.w);
}

#endif
