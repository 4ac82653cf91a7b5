// Fills the buoyancy camera's picture with one tile of the swell.

#include "common.glsl"

VARYING vec3 v_PlaceAndTime;

#ifdef VERTEX

void main()
{
    v_PlaceAndTime = vec3(a_Uv, _Time);
    gl_Position = vec4(a_Uv * 2.0 - 1.0, 0.0, 1.0);
}

#else

#include "waves.glsl"

void main()
{
    o_Color = ComposeSwell(v_PlaceAndTime.xy, v_PlaceAndTime.z);
}

#endif
