// Writes only depth, as the key light sees it.

#include "common.glsl"

#ifdef VERTEX

void main()
{
    gl_Position = ToClip(WorldSurface().position);
}

#else

void main()
{
}

#endif
