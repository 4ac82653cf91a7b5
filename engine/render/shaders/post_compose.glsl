// The one full-size post pass: lens, edge smoothing, bloom and occlusion, grading and vignette.

#include "screen_pass.glsl"

VARYING vec4 v_Size; // xy: the scene in texels, zw: one texel
VARYING vec4 v_Lens; // distortion, colour fringe in texels, vignette, saturation
VARYING vec4 v_Gain; // w: bloom
VARYING vec4 v_Lift; // w: occlusion

#ifdef VERTEX

uniform vec2 _Size;
uniform vec4 _Lens;
uniform vec4 _Gain;
uniform vec4 _Lift;

void main()
{
    CoverScreen();
    v_Size = vec4(_Size, 1.0 / _Size);
    v_Lens = _Lens;
    v_Gain = _Gain;
    v_Lift = _Lift;
}

#else

uniform sampler2D _Scene;
uniform sampler2D _Soft;

const float FAINTEST_EDGE = 0.035;

vec3 Texel(vec2 place)
{
    return texelFetch(_Scene, ivec2(clamp(place, vec2(0.0), v_Size.xy - 1.0)), 0).rgb;
}

void main()
{
    vec2 outward = v_Uv * 2.0 - 1.0;
    float rim = dot(outward, outward) * 0.5;
    vec2 uv = v_Uv;
#ifdef DISTORTION
    // The corners stay where they are, so nothing outside the picture is ever needed.
    uv += outward * 0.5 * v_Lens.x * (rim - 1.0);
#endif

#ifdef SMOOTH_EDGES
    // Blur along the edge that the four diagonal neighbours suggest, never across it.
    vec2 place = uv * v_Size.xy;
    vec3 rising = Texel(place + 1.0) - Texel(place - 1.0);
    vec3 falling = Texel(place + vec2(1.0, -1.0)) - Texel(place + vec2(-1.0, 1.0));
    vec2 slope = vec2(Luminance(rising + falling), Luminance(rising - falling));
    vec2 steep = abs(slope);
    float strongest = max(steep.x, steep.y);
    vec2 along = vec2(-slope.y, slope.x) / (strongest + 0.001) * Ramp(FAINTEST_EDGE, 0.07, strongest) * v_Size.zw;

    // An edge near an axis has long steps, and needs a longer blur.
    float level = Ramp(0.9, 0.4, min(steep.x, steep.y) / (strongest + 0.001));
    vec2 longer = mix(along, along * step(strongest, steep.yx), level) * (1.0 + 1.5 * level);

    // A loop, because the software renderer runs both sides of an `if` but does leave a loop early.
    vec3 color = vec3(0.0);
    vec3 farther = vec3(0.0);
    vec2 offset = along * 0.6;
    for (float tap = 0.0;; ++tap) {
        vec3 found = textureLod(_Scene, uv + offset, 0.0).rgb;
        color = tap == 0.0 ? found : tap == 1.0 ? (color + found) * 0.5 : color;
        farther = tap < 3.0 ? found : (farther + found) * 0.5;
        offset = tap == 1.0 ? longer : -offset;
        if (tap >= 3.0 || strongest < FAINTEST_EDGE)
            break;
    }

    // Where the longer blur brings in something else, as at a corner, the short one stays.
    color = mix(color, farther, 0.5 * Ramp(0.4, 0.25, abs(Luminance(farther - color)) / (strongest + 0.001)));
    vec3 slopeX = (rising + falling) * 0.25;
    vec3 slopeY = (rising - falling) * 0.25;
#else
    vec3 color = texture(_Scene, uv).rgb;
    vec3 slopeX = dFdx(color);
    vec3 slopeY = dFdy(color);
#endif

#ifdef FRINGES
    // For so small a shift the slope says what lies there, which spares two look-ups.
    vec3 shifted = (slopeX * outward.x + slopeY * outward.y) * v_Lens.y * rim;
    color += shifted * vec3(1.0, 0.0, -1.0);
#endif

#ifdef SOFT_EFFECTS
    vec4 soft = texture(_Soft, uv);
    color *= mix(1.0, soft.a, v_Lift.w);
    color += soft.rgb * v_Gain.w * (1.0 - color * 0.6);
#endif

    color = mix(vec3(Luminance(color)), color, v_Lens.w) * v_Gain.rgb + v_Lift.rgb;
    o_Color = vec4(color * (1.0 - v_Lens.z * rim * rim), 1.0);
}

#endif
