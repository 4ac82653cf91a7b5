// Far birds that circle their object, flapping and gliding. A vertex's tangent is its bird's radius,
// phase, speed and height.

#include "coast.glsl"

#ifdef VERTEX

void main()
{
    float phase = a_Tangent.y;
    float angle = phase + _Time * a_Tangent.z / a_Tangent.x;
    float flapping = smoothstep(-0.2, 0.4, sin(_Time * 0.5 + phase * 7.0));

    vec3 local = a_Position;
    local.y += abs(local.x) * sin(_Time * 7.0 + phase * 13.0 - abs(local.x) * 1.5) * 0.6 * flapping + local.x * 0.3;

    vec3 outward = vec3(cos(angle), 0.0, sin(angle));
    vec3 ahead = vec3(-outward.z, 0.0, outward.x);
    vec3 centre = _ObjectToWorld[3].xyz + outward * a_Tangent.x;
    centre.y += a_Tangent.w + sin(angle * 2.0 + phase);
    // A far bird is a few flat faces, which a camera flying among them would see fill the view: close to it, the bird
    // dwindles away.
    local *= smoothstep(4.0, 12.0, distance(centre, _CameraPosition));
    vec3 position = centre + outward * local.x + ahead * local.z;
    position.y += local.y;
    Shade(Surface(position, vec3(0.0, 1.0, 0.0)), a_Color.rgb, vec3(0.0));
}

#else

void main()
{
    o_Color = vec4(v_Fill + v_Key + v_Haze, 1.0);
}

#endif
