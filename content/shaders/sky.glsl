// A dome of directions around the eye: the gradient, high streaks of cloud, the sun, and with STARS those.

#include "sky_light.glsl"

VARYING vec3 v_Sky;
VARYING vec4 v_Wisp;      // a: how much of it may show
VARYING vec3 v_Direction;
VARYING vec3 v_Sun;       // xy / z: the place in the sun's picture
VARYING vec3 v_SunColor;
VARYING vec2 v_Drift;

#ifdef VERTEX

uniform float _SunScale;
uniform vec4 _WispColor;
uniform vec4 _SunColor;
uniform vec2 _WindDrift;

void main()
{
    vec3 direction = normalize(a_Position);
    v_Direction = direction;
    v_Sky = SkyColor(direction);
    v_Wisp = vec4(mix(_WispColor.rgb, v_Sky, 0.15) + Flash(direction), _WispColor.a * Ramp(0.01, 0.12, direction.y));
    v_Drift = -_WindDrift * 0.0012;
    v_Sun = mat3(_SunProjMatrix) * direction * vec3(_SunScale, _SunScale, -1.0);
    v_SunColor = _SunColor.rgb;
#ifdef CV_UNDERWATER
    float eyeHeight = _CameraPosition.y - _WaterPosition.y;
    if (eyeHeight < -0.3 || direction.y < (eyeHeight < 0.3 ? 0.0 : -0.01)) {
        v_Sky = WaterHazeColor(direction);
        v_Wisp.a = 0.0;
        v_Sun.z = -1.0;
    }
#endif
    gl_Position = (_WorldToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999998;
}

#else

uniform sampler2D _SunTex;
uniform sampler2D _Wisps;

void main()
{
    vec3 color = v_Sky;
#ifdef STARS
    vec2 chart = v_Direction.xz / (v_Direction.y + 1.0) * 150.0;
    color += Ramp(0.16, 0.0, length(fract(chart) - 0.5)) * Ramp(0.94, 1.0, Hash(floor(chart))) * v_Wisp.a * 1.4;
#endif
#ifdef CV_SUN_ON
    vec4 sun = texture(_SunTex, v_Sun.xy / max(v_Sun.z, 0.001) * 0.5 + 0.5);
    color = mix(color, v_SunColor * sun.rgb, sun.a * step(0.0, v_Sun.z));
#endif
#if SHADER_LOD >= 200
    float wisp = texture(_Wisps, v_Direction.xz / (abs(v_Direction.y) + 0.12) * vec2(0.055, 0.1) + v_Drift).r;
    color = mix(color, v_Wisp.rgb, smoothstep(0.5, 0.8, wisp) * v_Wisp.a);
#endif
    // Half a step of noise hides the bands of so smooth a gradient.
    o_Color = vec4(color + (Hash(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}

#endif
