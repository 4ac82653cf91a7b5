#include "game/shell/ui/frame_edge.h"

#include "engine/render/camera.h"

using namespace engine;

namespace Corvel {

Vector2 WayFromMiddleOfView(const Camera& a_Camera, Vector3 a_Place)
{
    const Vector3 seen = a_Camera.WorldToViewportPoint(a_Place);
    if (seen.z > 0)
        return seen.XY() - Vector2{0.5f, 0.5f};

    // Behind, the way is mostly sideways: far enough out for any frame, and never straight down or up.
    constexpr float BEYOND = 4;
    const Transform& eye = a_Camera.GetTransform();
    const Vector3 local = eye.Rotation().Inverse() * (a_Place - eye.Position());
    const Vector2 way{local.x, local.y * 0.3f};
    return way.Length() < 1e-3f ? Vector2{BEYOND, 0} : way.Normalised() * BEYOND;
}

} // namespace Corvel
