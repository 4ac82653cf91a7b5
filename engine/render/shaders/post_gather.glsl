// Fills a small picture with what the soft effects need: rgb is the light that blooms, and alpha is
// how open the point is to ambient light.

#include "screen_pass.glsl"

VARYING vec4 v_Steps; // xy: a texel of the scene, zw: the occlusion radius at one unit's distance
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

float Nearness(vec2 uv)
{
    return texture(_Depth, uv).r * v_Shape.x + v_Shape.y;
}

// Nearness is linear across a flat surface, so the mean of two opposite points differs from the
// centre only in a crease. A large gap is a silhouette, which darkens nothing.
float Crease(float centre, vec2 offset)
{
    float gap = (1.0 / centre - 2.0 / (Nearness(v_Uv + offset) + Nearness(v_Uv - offset))) / v_Shape.w;
    return Ramp(0.08, 0.5, gap) * Ramp(1.6, 0.7, gap);
}

void main()
{
    o_Color = vec4(0.0, 0.0, 0.0, 1.0);
#ifdef BLOOM
    vec3 color = (texture(_Scene, v_Uv + v_Steps.xy).rgb + texture(_Scene, v_Uv - v_Steps.xy).rgb) * 0.5;
    o_Color.rgb = color * Ramp(v_Shape.z, 1.0, Luminance(color));
#endif
#ifdef OCCLUSION
    float centre = Nearness(v_Uv);
    vec2 reach = v_Steps.zw * min(centre, 0.3);
    float creases = Crease(centre, reach * vec2(0.0, 0.6)) + Crease(centre, reach * vec2(0.87, 0.5)) +
                    Crease(centre, reach * vec2(0.7, -0.4));
    o_Color.a = 1.0 - creases / 3.0;
#endif
}

#endif
