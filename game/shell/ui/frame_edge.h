#pragma once

#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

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

} // namespace Corvel
