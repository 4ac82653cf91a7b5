// Props and characters. It takes the place of the engine's shader of this name, and has its values.

#include "coast.glsl"

VARYING vec3 v_UvAndAlpha;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _Emission;

void main()
{
    Surface surface = WorldSurface();
    vec4 albedo = a_Color * _Color;
    vec3 toEye = normalize(_CameraPosition - surface.position);

    // Against the sun a figure would be a dull cut-out: give it a bright rim, and a little light from the front.
    float backlit = Saturate(0.5 - 0.5 * dot(toEye, _KeyDirection));
    float facing = Saturate(dot(surface.normal, toEye));
    float upright = 1.0 - surface.normal.y * surface.normal.y;
    float unlit = Saturate(1.0 - 2.0 * dot(surface.normal, _KeyDirection));
    float extra = upright * ((0.25 + 0.3 * backlit) * facing * unlit + 0.5 * backlit * pow(1.0 - facing, 3.0));

    v_UvAndAlpha = vec3(a_Uv, albedo.a);
    Shade(surface, albedo.rgb, _Emission.rgb + albedo.rgb * (_KeyColor * 0.45 + vec3(0.28, 0.26, 0.2)) * extra);
}

#else

uniform sampler2D _MainTex;

void main()
{
#ifdef TEXTURED
    vec4 picture = texture(_MainTex, v_UvAndAlpha.xy);
#else
    vec4 picture = vec4(1.0);
#endif
    o_Color = vec4(Shaded(picture.rgb, 1.0), v_UvAndAlpha.z * picture.a);
}

#endif
