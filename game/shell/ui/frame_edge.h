#pragma once

#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

namespace engine {
class Camera;
}

namespace Corvel {

/// Where the line from the middle of a frame towards `a_Way` meets the frame's edge, `a_Half` being half its size. A
/// pointer to something out of view stands there.
inline engine::Vector2 OnFrameEdge(engine::Vector2 a_Way, engine::Vector2 a_Half)
{
    constexpr float LEAST = 1e-4f;
    const float reach =
        std::min(a_Half.x / std::max(std::abs(a_Way.x), LEAST), a_Half.y / std::max(std::abs(a_Way.y), LEAST));
    return a_Way * reach;
}

/// Where a place lies from the middle of the camera's view, out of the view's width and height, so that what is in
/// view lies within -0.5 and 0.5 each way. A place behind the camera lies beyond the edge on the side to turn to, a
/// little up or down as it is above or below, so that every pointer to it agrees which way to go.
engine::Vector2 WayFromMiddleOfView(const engine::Camera& a_Camera, engine::Vector3 a_Place);

/// Whether a way from the middle of the view lies within the middle part of half the size `a_Half`, out of 1.
inline bool IsWithin(engine::Vector2 a_Way, engine::Vector2 a_Half)
{
    return std::abs(a_Way.x) < a_Half.x && std::abs(a_Way.y) < a_Half.y;
}

} // namespace Corvel
