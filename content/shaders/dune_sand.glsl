// The sand of the endless slope: the shore's sand without the sea, with ripples and grains that repeat
// exactly every stretch down the slope, so that nothing jumps when a rider is sent back up.
// A vertex's u says how overgrown it is, which smooths the ripples away.

#include "coast.glsl"

uniform float _Stretch; // along z, in world units

VARYING vec4 v_Ground; // xz: place on the ground, y: how much the wind has combed the sand, w: ripples' strength
VARYING float v_Grains;

// Smooth noise in 0..1 that repeats every `period` cells along y.
float RepeatingNoise(vec2 point, float period)
{
    vec2 cell = floor(point);
    vec2 t = point - cell;
    t = t * t * (3.0 - 2.0 * t);
    float near = mod(cell.y, period), far = mod(cell.y + 1.0, period);
    return mix(mix(Hash(vec2(cell.x, near)), Hash(vec2(cell.x + 1.0, near)), t.x),
               mix(Hash(vec2(cell.x, far)), Hash(vec2(cell.x + 1.0, far)), t.x), t.y);
}

#ifdef VERTEX

void main()
{
    Surface surface = WorldSurface();
    vec3 fromEye = surface.position - _CameraPosition;
    float range = length(fromEye);

    // Fine patterns fade before they get thinner than a pixel.
    float squash = range / max(abs(dot(fromEye, surface.normal)) / range, 0.02);
    vec2 place = vec2(surface.position.x, mod(surface.position.z, _Stretch));
    float patches = smoothstep(0.15, 0.6, RepeatingNoise(place * vec2(0.25, 0.25), _Stretch * 0.25));
    float combed = RepeatingNoise(place * vec2(0.5, 0.125), _Stretch * 0.125);
    v_Ground = vec4(surface.position.x, combed, surface.position.z, Ramp(120.0, 20.0, squash) * patches * (1.0 - a_Uv.x));
    v_Grains = Ramp(45.0, 8.0, squash);
    Shade(surface, a_Color.rgb, vec3(0.0));
}

#else

void main()
{
    // Wrapped here, not in the vertex stage, so that no triangle spans the seam between stretches.
    vec2 place = vec2(v_Ground.x, mod(v_Ground.z, _Stretch));
    vec3 detail = vec3(1.0);
    float relief = 1.0;
#if SHADER_LOD >= 200
    // The ripples run across the slope, with a steep face to leeward, and bend where the wind eddied.
    float swirl = RepeatingNoise(place * vec2(0.5, 0.5), _Stretch * 0.5);
    float across = fract(place.y * (291.0 / _Stretch) + place.x * 0.55 + swirl * 2.4);
    float ripple = min(across / 0.7, (1.0 - across) / 0.3);
    relief += (ripple - 0.5) * 0.34 * v_Ground.w;
    detail *= 1.0 - (0.5 - ripple) * 0.05 * v_Ground.w;
#endif
#if SHADER_LOD >= 300
    float grain = Hash(floor(place * 70.0));
    detail *= 1.0 + ((grain - 0.5) * 0.04 - step(0.992, grain) * 0.12) * v_Grains;
#endif
    // Where the wind has combed the sand it is a shade paler and warmer.
    detail *= mix(vec3(0.97, 0.96, 0.95), vec3(1.03, 1.01, 0.97), v_Ground.y);
    o_Color = vec4(Shaded(detail, relief), 1.0);
}

#endif
