// What every shader starts from. A file holds both stages: VERTEX is defined for the first, and
// VARYING declares a value that travels from one to the other.
//
// Keep uniforms out of fragment stages. The software renderer reloads them for every few pixels
// (three vectors cost as much as a texture look-up), while varyings are almost free.

#ifdef VERTEX

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec4 a_Tangent;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform float _Time;

#ifdef SKINNED
layout(location = 5) in vec4 a_BoneIndices;
layout(location = 6) in vec4 a_BoneWeights;

// The top three rows of each bone's matrix, 256 bones to a line of texels.
uniform sampler2D _Bones;

mat3x4 MatrixAt(sampler2D matrices, int column, int line)
{
    ivec2 texel = ivec2(column * 3, line);
    return mat3x4(texelFetch(matrices, texel, 0), texelFetch(matrices, texel + ivec2(1, 0), 0),
                  texelFetch(matrices, texel + ivec2(2, 0), 0));
}

#ifdef INSTANCED
// _Bones holds the pose of each copy instead. The bones come from _Animation, which has a line for each
// baked frame, and _InstanceFrames has the line of each copy, 256 copies to a line.
uniform sampler2D _Animation;
uniform sampler2D _InstanceFrames;

mat3x4 Skin()
{
    ivec2 copy = ivec2(gl_InstanceID & 255, gl_InstanceID >> 8);
    vec2 digits = texelFetch(_InstanceFrames, copy, 0).rg * 255.0 + 0.5;
    int line = int(digits.x) + 256 * int(digits.y);
    ivec4 bones = ivec4(a_BoneIndices);
    mat3x4 skin = MatrixAt(_Animation, bones.x, line) * a_BoneWeights.x +
                  MatrixAt(_Animation, bones.y, line) * a_BoneWeights.y +
                  MatrixAt(_Animation, bones.z, line) * a_BoneWeights.z +
                  MatrixAt(_Animation, bones.w, line) * a_BoneWeights.w;
    return mat4(skin) * MatrixAt(_Bones, copy.x, copy.y);
}
#else
mat3x4 Bone(float index)
{
    return MatrixAt(_Bones, int(index) & 255, int(index) >> 8);
}

mat3x4 Skin()
{
    return Bone(a_BoneIndices.x) * a_BoneWeights.x + Bone(a_BoneIndices.y) * a_BoneWeights.y +
           Bone(a_BoneIndices.z) * a_BoneWeights.z + Bone(a_BoneIndices.w) * a_BoneWeights.w;
}
#endif
#endif

struct Surface {
    vec3 position;
    vec3 normal;
};

// The vertex in world space, skinned if its renderer has bones.
Surface WorldSurface()
{
#ifdef SKINNED
    mat3x4 skin = Skin();
    return Surface(vec4(a_Position, 1.0) * skin, normalize(vec4(a_Normal, 0.0) * skin));
#else
    // The cofactors keep normals upright under an uneven scale.
    mat3 m = mat3(_ObjectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactors * a_Normal * sign(dot(m[0], cofactors[0]));
    return Surface((_ObjectToWorld * vec4(a_Position, 1.0)).xyz, normalize(normal));
#endif
}

vec4 ToClip(vec3 worldPosition)
{
    return _WorldToClip * vec4(worldPosition, 1.0);
}

#else

out vec4 o_Color;

#endif

float Saturate(float value)
{
    return clamp(value, 0.0, 1.0);
}

// 0 at `from`, 1 at `to`, straight between. Unlike smoothstep, `to` may be the smaller.
float Ramp(float from, float to, float value)
{
    return Saturate((value - from) / (to - from));
}

float Luminance(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float Hash(vec2 cell)
{
    cell = fract(cell * vec2(0.1031, 0.11369));
    cell += dot(cell, cell.yx + 19.19);
    return fract((cell.x + cell.y) * cell.x * 7.13);
}

// Smooth noise in 0..1. Cheaper than a texture look-up on the software renderer.
float Noise(vec2 point)
{
    vec2 cell = floor(point);
    vec2 t = point - cell;
    t = t * t * (3.0 - 2.0 * t);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}
