#pragma once

#include <memory>

namespace engine {
class Sprite;
struct Vector3;
} // namespace engine

namespace content {

struct Hub;

/// Marks a hotspot's place for the edge of the screen, a pastime's or the way on's: while it is out of view ahead,
/// or out of view behind and known not to have been played, the nearest one on each side shows there, with an arrow.
void AddWaymark(const Hub& a_Hub, const engine::Vector3& a_Place, std::shared_ptr<engine::Sprite> a_Picture,
                bool a_IsDone, bool a_IsKnown = true);

} // namespace content
