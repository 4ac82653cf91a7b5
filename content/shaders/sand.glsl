// The ground: vertex colour with wind ripples and grains, dark and glossy where the sea has wet it.
// A vertex's u says how overgrown it is, which smooths the ripples away.

#include "coast.glsl"

VARYING vec4 v_Ground; // xyz: position from the sea's level, w: the ripples' strength
VARYING vec4 v_Gloss;  // rgb: what wet sand mirrors, a: the grains' strength

#ifdef VERTEX

uniform float _SeaLevel;

void main()
{
    Surface surface = WorldSurface();
    vec3 fromEye = surface.position - _CameraPosition;
    float range = length(fromEye);
    vec3 mirrored = reflect(fromEye / range, vec3(0.0, 1.0, 0.0));
    float grazing = 1.0 - Saturate(mirrored.y);

    // Fine patterns fade before they get thinner than a pixel.
    float squash = range / max(abs(dot(fromEye, surface.normal)) / range, 0.02);
    float patches = smoothstep(0.2, 0.7, Noise(surface.position.xz * 0.21));
    v_Ground = vec4(surface.position - vec3(0.0, _SeaLevel, 0.0),
                    Ramp(110.0, 20.0, squash) * patches * (1.0 - a_Uv.x));
    v_Gloss = vec4(SkyColor(mirrored) * (0.06 + 0.24 * grazing * grazing) * (1.0 - FogAmount(surface.position)),
                   Ramp(45.0, 8.0, squash));
    Shade(surface, a_Color.rgb, vec3(0.0));
}

#else

const vec3 WET = vec3(0.66, 0.63, 0.61);

void main()
{
    vec2 place = v_Ground.xz;
    float swirl = Noise(place * vec2(0.55, 0.8));
    float wet = Ramp(0.2, 0.14, v_Ground.y + swirl * 0.03) * 0.75 + Ramp(0.34, 0.1, v_Ground.y) * 0.25;
    wet *= Ramp(-0.25, 0.04, v_Ground.y);

    vec3 detail = mix(vec3(1.0), WET, wet);
    float relief = 1.0;
#if SHADER_LOD >= 200
    float across = fract(dot(place, vec2(1.5, 2.9)) + swirl * 2.2);
    float ripple = min(across / 0.72, (1.0 - across) / 0.28);
    relief += (ripple - 0.5) * 0.2 * v_Ground.w * (1.0 - wet);
#endif
#if SHADER_LOD >= 300 && !defined(CV_UNDERWATER)
    float grain = Hash(floor(place * 70.0));
    detail *= 1.0 + ((grain - 0.5) * 0.03 - step(0.992, grain) * 0.1) * v_Gloss.a;
#endif
    o_Color = vec4(Shaded(detail, relief) + v_Gloss.rgb * wet * Ramp(-0.15, 0.0, v_Ground.y), 1.0);
}

#endif
