// Fills a small picture with what the soft effects need: rgb is the light that blooms, and alpha is
// how open the point is to ambient light.

#include "screen_pass.glsl"

VARYING vec4 v_Steps; // xy: the scene in texels, z: the occlusion radius in texels at one unit's distance
VARYING vec4 v_Shape; // xy: depth to 1 / distance, z: bloom threshold, w: occlusion radius

#ifdef VERTEX

uniform vec4 _Steps;
uniform vec4 _Shape;

void main()
{
    CoverScreen();
    v_Steps = _Steps;
    v_Shape = _Shape;
}

#else

uniform sampler2D _Scene;
uniform sampler2D _Depth;

const float OCCLUSION_DISTANCE = 30.0;

float Nearness(vec2 texel)
{
    return texelFetch(_Depth, ivec2(texel), 0).r * v_Shape.x + v_Shape.y;
}

// Nearness is linear across a flat surface, so the mean of two opposite points differs from the
// centre only in a crease. Whole texels keep the two exactly opposite. A point that is much nearer
// than the centre is a silhouette in front of it, which darkens nothing.
float Crease(vec2 texel, float centre, vec2 offset)
{
    offset = clamp(round(offset), -min(texel, v_Steps.xy - 1.0 - texel), min(texel, v_Steps.xy - 1.0 - texel));
    float first = Nearness(texel + offset);
    float second = Nearness(texel - offset);
    float gap = (1.0 / centre - 2.0 / (first + second)) / v_Shape.w;
    float nearest = (1.0 / centre - 1.0 / max(first, second)) / v_Shape.w;
    return Ramp(0.05, 0.35, gap) * Ramp(1.6, 0.9, nearest);
}

void main()
{
    o_Color = vec4(0.0, 0.0, 0.0, 1.0);
#ifdef BLOOM
    vec2 aside = 1.0 / v_Steps.xy;
    vec3 color = (texture(_Scene, v_Uv + aside).rgb + texture(_Scene, v_Uv - aside).rgb) * 0.5;
    o_Color.rgb = color * Ramp(v_Shape.z, 1.0, Luminance(color));
#endif
#ifdef OCCLUSION
    vec2 texel = floor(v_Uv * v_Steps.xy);
    float centre = Nearness(texel);
    float reach = v_Steps.z * min(centre, 0.3);
    float creases = Crease(texel, centre, reach * vec2(0.0, 0.5)) + Crease(texel, centre, reach * vec2(0.7, 0.2)) +
                    Crease(texel, centre, reach * vec2(0.7, -0.2));
    o_Color.a = 1.0 - creases / 3.0 * Ramp(OCCLUSION_DISTANCE, OCCLUSION_DISTANCE * 0.5, 1.0 / centre);
#endif
}

#endif
