// The sea. A vertex's u is the height of the bed below it, and its v the size of the triangles there.

#include "sky_light.glsl"

VARYING vec4 v_Shallow; // a: depth
VARYING vec4 v_Deep;    // a: the depth at which the bed is lost from sight
VARYING vec4 v_Sky;     // a: how much of it is mirrored
VARYING vec4 v_Foam;    // a: how near the swell is to breaking
VARYING vec4 v_Haze;
VARYING vec4 v_Glint;   // a: the time
VARYING vec4 v_Ripples; // two places in the ripple texture
VARYING vec3 v_ToEye;
VARYING vec3 v_Sun;
VARYING vec3 v_Slope;   // xy: the swell's, z: the ripples' strength
#ifdef CV_UNDERWATER
VARYING vec4 v_WaterHaze;
#endif

#ifdef VERTEX

#include "waves.glsl"

uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform float _Clarity;
uniform float _Mirror;
uniform float _Whitecaps;
uniform float _NormalIntensity;

// Far water keeps a trace of its colour, which draws the horizon.
const float MOST_HAZE = 0.8;

void main()
{
    vec3 position = WorldSurface().position;
    float bed = a_Uv.x;
    float level = position.y;
    float time = _Time * _OceanSpeed;

    // The swell dies down where the water is too shallow or the triangles too large for it, and on the
    // beach it turns into the wash that runs up and back.
    float open = Ramp(0.0, -1.2, bed);
    vec3 swell = Swell(position.xz, _Time) * open * Ramp(7.0, 2.5, a_Uv.y);
#ifdef CV_UNDERWATER
    // To an eye at the waterline the least crest close by would hide half the view. The sea lies flat there,
    // just low enough to be seen as a line.
    swell.y = mix(-0.003, swell.y, Ramp(8.0, 50.0, distance(position, _CameraPosition)));
#endif
    float wash = sin(time * 0.8 + position.x * 0.09 + sin(position.x * 0.23) * 0.7);
    position.y += swell.y + (0.035 + 0.055 * wash) * (1.0 - open);

    Surface surface = Surface(position, normalize(vec3(-swell.x * 2.5, 1.0, -swell.z * 2.5)));
    vec3 light = FillLight(surface) + KeyLight(surface);
    light = mix(light, vec3(Luminance(light)), 0.4);
    vec3 view = normalize(position - _CameraPosition);
    vec3 mirrored = reflect(view, surface.normal);
    float grazing = 1.0 - Saturate(-dot(view, surface.normal));
    float fog = FogAmount(position) * MOST_HAZE;
    float crest = swell.y / max(_OceanScale.y, 0.01);

    v_Shallow = vec4(_ShallowColor.rgb * light, position.y - level - bed);
    v_Deep = vec4(mix(_DeepColor.rgb, _ShallowColor.rgb, Saturate(crest) * 0.25) * light, _Clarity);
    v_Sky = vec4(SkyColor(normalize(vec3(mirrored.x, abs(mirrored.y) * 0.7 + 0.04, mirrored.z))), 0.04 + _Mirror * pow(grazing, 5.0));
    v_Foam = vec4(min(light * 0.6 + Luminance(light) * 0.5, 1.0), crest * _Whitecaps);
    v_Haze = vec4(HazeColor(view) * fog, 1.0 - fog);
    v_Glint = vec4(_SunGlow.rgb * _SunGlow.a, time);
    v_Ripples = vec4(position.xz * vec2(0.045, 0.085) + time * vec2(0.004, 0.014),
                     position.xz * vec2(-0.0083, 0.0131) + time * vec2(0.002, 0.003));
    v_ToEye = _CameraPosition - position;
    v_Sun = SunDirection();
    v_Slope = vec3(swell.xz, _NormalIntensity);
#ifdef CV_UNDERWATER
    v_WaterHaze = vec4(WaterHazeColor(view), WaterHazeAmount(position - vec3(0.0, swell.y + 0.02, 0.0)));
#endif
    gl_Position = ToEndlessClip(position);
}

#else

uniform sampler2D _Ripples; // rg: slope, b: smooth noise, a: the lace of foam

float Foam(float depth, vec4 fine, float drift)
{
    float edge = Ramp(0.0, -0.008, depth - 0.012 - fine.b * 0.045);
    float trail = Ramp(0.0, 0.16, fine.a - depth * 3.4 - 0.4) * 0.7;

    // Breakers roll in along the lines of equal depth: a sharp front, and lace behind it.
    float phase = fract(depth * 1.9 + v_Glint.a * 0.127 + drift * 0.7 + fine.b * 0.1);
    float strength = Ramp(1.0, 0.45, depth) * Ramp(0.25, 0.55, drift + fine.b * 0.2);
    float breaker = Ramp(0.0, 0.015, phase) * Ramp(0.0, 0.1, fine.a * 0.5 + strength * 0.75 - 0.55 - phase * 2.6);

    float cap = Ramp(0.0, 0.14, min(v_Foam.a, 0.36) + fine.a * 0.55 + fine.b * 0.35 - 0.95);
    return max(max(edge, trail), max(breaker * Ramp(0.3, 0.7, strength) * 0.9, cap * 0.8));
}

void main()
{
    vec4 fine = texture(_Ripples, v_Ripples.xy);
#if SHADER_LOD >= 200
    vec4 broad = texture(_Ripples, v_Ripples.zw);
#else
    vec4 broad = vec4(0.5);
#endif
    vec2 ripple = (fine.rg - 0.5 + (broad.rg - 0.5) * 0.7) * v_Slope.z;
    float depth = v_Shallow.a;

    vec3 color = mix(v_Deep.rgb, v_Shallow.rgb, exp2(-max(depth - 0.25, 0.0) * 0.85));
    float streak = Ramp(0.1, 0.16, ripple.y) * 0.1 - Ramp(-0.1, -0.2, ripple.y) * 0.07;
    color = mix(color, v_Sky.rgb, v_Sky.a + streak * (0.6 + v_Sky.a * 2.5));

    // A glint is where the water is tilted just so that it mirrors the sun.
    float range = length(v_ToEye);
    vec3 toEye = v_ToEye / range;
    vec3 halfway = toEye + v_Sun;
    vec2 miss = halfway.xz / max(halfway.y, 0.02) + v_Slope.xy;
    float path = 1.0 / (1.0 + dot(miss, miss) * 5.0);
    float sparkle = Ramp(0.0, 0.06, ripple.y + ripple.x * 0.4 + (0.5 - fine.a) * 0.22 + path * 0.46 - 0.53);
    color += v_Glint.rgb * (path * 0.22 + sparkle * mix(0.15, 0.6, Ramp(8.0, 30.0, range)));

    // A slanting look passes through more water before it meets the bed.
    float slant = 0.8 + 0.2 / max(toEye.y, 0.02);
    float foam = Foam(depth, fine, broad.b);
    float alpha = max(0.24 + 0.76 * sqrt(Saturate(depth * slant / v_Deep.a)), max(foam, 1.0 - v_Haze.a));
    o_Color = vec4(mix(color, v_Foam.rgb, foam) * v_Haze.a + v_Haze.rgb, alpha * Ramp(0.0, 0.006, depth));

#ifdef CV_UNDERWATER
    // From below the surface is a bright, rippling ceiling.
    vec3 ceiling = v_Shallow.rgb * 0.9 + Ramp(-0.05, 0.2, ripple.y) * 0.2 + fine.a * fine.a * 0.12;
    if (!gl_FrontFacing)
        o_Color = vec4(mix(ceiling, v_WaterHaze.rgb, v_WaterHaze.a), 1.0);
    else // Seen edge-on it is the bright line between the two views.
        o_Color.rgb = mix(o_Color.rgb, v_Foam.rgb, Ramp(0.03, 0.01, v_ToEye.y) * 0.7);
#endif
}

#endif
