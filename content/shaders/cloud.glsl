// Heaped clouds that stay around the eye and wheel past as the wind blows, by `_Wheel` radians a unit
// of its phase. A vertex's u runs from 0 at its cloud's base to 1 at its top.

#include "sky_light.glsl"

VARYING vec3 v_Color;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform float _WindPhase;
uniform float _Wheel; // radians a unit of the wind's phase

void main()
{
    float angle = _WindPhase * _Wheel;
    mat3 wheel = mat3(cos(angle), 0.0, -sin(angle), 0.0, 1.0, 0.0, sin(angle), 0.0, cos(angle));
    vec3 offset = wheel * a_Position;
    vec3 normal = wheel * a_Normal;
    vec3 direction = normalize(offset);

    float lit = Saturate(0.36 + 0.2 * dot(normal, SunDirection()) + 0.3 * normal.y + 0.55 * a_Uv.x);
    vec3 color = mix(_ShadeColor.rgb, _Color.rgb, lit) + Flash(normal) * 1.3;
    color = mix(color, _SunGlow.rgb * 1.06, _SunGlow.a * lit * pow(Saturate(dot(direction, SunDirection())), 14.0));
    float haze = 0.08 + 0.5 * exp2(-direction.y * 22.0) + 0.25 * (1.0 - a_Uv.x);
    v_Color = mix(color, SkyColor(direction), Saturate(haze));
    gl_Position = ToEndlessClip(_CameraPosition + offset);
#ifdef CV_UNDERWATER
    if (_CameraPosition.y < _WaterPosition.y - 0.3)
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
#endif
}

#else

void main()
{
    o_Color = vec4(v_Color, 1.0);
}

#endif
