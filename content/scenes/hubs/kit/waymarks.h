#pragma once

#include "engine/math/vector.h"

#include <memory>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace content {

struct Hub;

/// The marker that hangs over each pastime's ring, in metres. The tag at the edge of the screen stands in for it
/// while the edge cuts any of it off, and it fades out as it comes to the edge, so that it is never seen cut in half.
inline constexpr engine::Vector2 MARKER_SIZE{150 * 0.0085f, 88 * 0.0085f};

/// How far inside the view the marker at that place lies, out of the view's width: the distance of its nearer side
/// from the left or right edge, below 0 once the edge cuts it, and -1 when it is behind the camera.
float MarkerInsideTheView(const engine::Camera& a_Camera, const engine::Vector3& a_Place);

/// Marks a hotspot's place for the edge of the screen, a pastime's or the way on's: while it is out of view ahead,
/// or out of view behind and known not to have been played, the nearest one on each side shows there, with an arrow.
void AddWaymark(const Hub& a_Hub, const engine::Vector3& a_Place, std::shared_ptr<engine::Sprite> a_Picture,
                bool a_IsDone, bool a_IsKnown = true);

} // namespace content
