// Draws a line into the picture of a sand drawing, from above. White is smooth sand; red sinks where the
// groove lies in shade, and green where its walls and its banks catch the light.

#include "common.glsl"

VARYING vec4 v_Line; // xy: place on the beach, z: -1..1 across the ribbon, w: the wave's front
VARYING vec2 v_Picture;

#ifdef VERTEX

uniform float _LineState;
uniform vec2 _WaveReach; // the z of its front at rest, and at its highest

void main()
{
    vec3 position = WorldSurface().position;
    v_Line = vec4(position.xz, a_Uv.y * 2.0 - 1.0, mix(_WaveReach.x, _WaveReach.y, sin(_LineState * 0.157)));
    gl_Position = ToClip(position);
    v_Picture = gl_Position.xy;
}

#else

const vec2 TO_LIGHT = vec2(0.62, 0.78);

void main()
{
    float crumbs = Noise(v_Line.xy * 46.0) - 0.5;
    float away = abs(v_Line.z) * (1.0 + crumbs * 0.3 + (Noise(v_Line.xy * 9.0) - 0.5) * 0.3);
    vec2 outward = vec2(dFdx(v_Line.z), dFdy(v_Line.z)) * sign(v_Line.z);
    float sunward = dot(outward, TO_LIGHT) / (length(outward) + 0.0001);

    // The wall on the sun's side is in shade, and so is the outer slope of the other bank.
    float trough = Ramp(0.56, 0.4, away);
    float wall = trough * Ramp(0.0, 0.3, away);
    float bank = Ramp(0.46, 0.6, away) * Ramp(0.92, 0.66, away);
    float slope = Ramp(0.62, 0.76, away) * Ramp(0.98, 0.8, away);
    float shade = trough * (0.58 + crumbs * 0.12) + wall * sunward * 0.3 + slope * Saturate(-sunward) * 0.26;
    float light = bank * Saturate(0.55 + crumbs * 0.9 + sunward * (slope - 0.4) * 0.5);

    float kept = Ramp(0.9, 0.1, v_Line.y - v_Line.w) * Ramp(1.0, 0.96, max(abs(v_Picture.x), abs(v_Picture.y)));
    o_Color = vec4(1.0 - vec2(shade, light) * kept, 1.0, 1.0);

    // Where lines cross the deeper wins, so no bank dams another groove.
    gl_FragDepth = Saturate(away * 0.7);
}

#endif
