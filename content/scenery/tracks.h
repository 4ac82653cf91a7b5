#pragma once

#include "content/kit/shape.h"
#include "content/scenery/shore.h"

namespace content {

/// A walk across the sand.
struct Track {
    std::vector<engine::Vector2> path;
    float stride = 0.3f; ///< From one foot to the other.
    float gauge = 0.12f; ///< Between the left and the right prints.
    float splay = 0;     ///< How far the toes turn out, in degrees.
};

/// Prints at every step along a track, turned the way it goes. `a_Print` makes the print of either foot, as
/// those of `content/scenery/props/prints.h` do.
void AddTrack(const Shore& a_Shore, SceneryBatch& a_Batch, const Track& a_Track,
              const std::function<Shape(bool a_IsLeft)>& a_Print);

} // namespace content
