#pragma once

#include "engine/render/camera.h"

namespace Corvel {

/// What a camera shows at a pixel of the level plane through the world's origin; none above its horizon.
inline std::optional<engine::Vector3> PointOnGroundPlane(const engine::Camera& a_Camera, engine::Vector2 a_ScreenPoint)
{
    const engine::Ray ray = a_Camera.ScreenPointToRay(a_ScreenPoint);
    const std::optional<float> distance = ray.DistanceToPlane({}, engine::Vector3::UP);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

} // namespace Corvel
