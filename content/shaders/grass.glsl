// Whatever bends in the wind and away from the characters. A vertex's u is how far it may swing, and
// its v its height above its root. Its tangent's x moves it across the view: a blade is modelled as a
// line and widened here, so that none is ever seen edge-on as a row of dots. Its normal is the way that
// the line runs; plants are lit like level ground.

#include "coast.glsl"

#ifdef VERTEX

const int MAX_CHARACTERS = 4;

uniform vec4 _Color;
uniform float _FadeDistance; // where the plant has shrunk into the ground; 0 for never
uniform vec3 _WindDirection;
uniform float _WindStrength;
uniform float _WindPhase;
uniform vec2 _WindDrift;
uniform vec4 _TransformVector[MAX_CHARACTERS];
uniform int _TransformCount;

vec2 Lean(vec3 position)
{
    float time = _WindPhase;
    // Gusts travel with the wind over a pattern of their own, so that a wind that turns carries them on from where
    // they were rather than sweeping the pattern round.
    vec2 carried = (position.xz - _WindDrift * 2.9) * 0.45;
    float gust = 0.5 + 0.25 * (sin(carried.x + sin(carried.y * 0.67)) + sin(carried.y + sin(carried.x * 0.67)));
    vec2 flutter = sin(time * vec2(4.3, 3.7) + position.xz * 5.0 + position.zx * 3.0) * 0.05;
    vec2 lean = (_WindDirection.xz * (0.08 + 0.26 * gust * gust) + flutter) * _WindStrength / (0.7 + 0.3 * _WindStrength);

    for (int i = 0; i < min(_TransformCount, MAX_CHARACTERS); ++i) {
        vec3 away = position - _TransformVector[i].xyz;
        float reach = max(_TransformVector[i].w, 0.001);
        lean += away.xz / (length(away.xz) + 0.05) * Ramp(reach, reach * 0.3, length(away * vec3(1.0, 0.4, 1.0)));
    }
    return lean / max(length(lean), 1.0);
}

void main()
{
    Surface surface = WorldSurface();
    vec2 lean = Lean(surface.position);
    surface.position += vec3(lean.x, -0.55 * dot(lean, lean), lean.y) * a_Uv.x;
    if (_FadeDistance > 0.0)
        surface.position.y -= a_Uv.y * Ramp(0.75, 1.0, distance(surface.position, _CameraPosition) / _FadeDistance);

    vec3 view = normalize(surface.position - _CameraPosition);
    vec3 aside = cross(surface.normal + vec3(lean.x, 0.0, lean.y), view);
    surface.position += aside / (length(aside) + 0.001) * a_Tangent.x;
    surface.normal = vec3(0.0, 1.0, 0.0);

    // Thin leaves let the sun through.
    vec3 albedo = a_Color.rgb * _Color.rgb;
    float against = Saturate(dot(view, _KeyDirection));
    Shade(surface, albedo, albedo * _KeyColor * against * Saturate(a_Uv.x * 2.0) * 0.45);
}

#else

void main()
{
    o_Color = vec4(Shaded(vec3(1.0), 1.0), 1.0);
}

#endif
