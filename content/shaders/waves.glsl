// The swell. The sea, its wakes and the picture that boats float on all take it from here.

uniform sampler2D _WorldNormal; // r, b: slope along x and z for a tile of side 1; a: height, about -1..1
uniform sampler2D _OceanTex;
uniform vec3 _OceanScale;
uniform float _OceanSpeed;

// As the buoyancy reads it, for a height scale of 1: r is the tilt about x, b the tilt about z, a the height.
vec4 ComposeSwell(vec2 tilePlace, float time)
{
    time *= _OceanSpeed;
    vec4 large = textureLod(_WorldNormal, tilePlace + time * vec2(0.004, 0.03), 0.0);
    vec4 small = textureLod(_WorldNormal, tilePlace * 2.0 + time * vec2(-0.027, 0.035), 0.0);
    vec2 slope = (large.rb * 0.7 + small.rb * 0.6) / _OceanScale.xz;
    return vec4(-slope.y, 0.0, slope.x, large.a * 0.7 + small.a * 0.3);
}

// xz: the slope, y: the height.
vec3 Swell(vec2 place, float time)
{
    vec2 tilePlace = place / _OceanScale.xz;
#ifdef CV_BUOYANCE_ON
    // The very picture that the boats float on. Before the first is read back, there is a white stand-in.
    vec4 wave = textureLod(_OceanTex, tilePlace, 0.0);
    wave *= 1.0 - wave.g;
#else
    vec4 wave = ComposeSwell(tilePlace, time);
#endif
    return vec3(wave.b, wave.a, -wave.r) * _OceanScale.y;
}
