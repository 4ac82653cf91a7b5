#pragma once

#include "engine/render/material.h"

// The ground's few triangles cover most pixels and the props' many cover few. With the ground first,
// a software renderer fills it in while it is still setting up the props.
namespace content {

inline constexpr int GROUND_QUEUE = engine::OPAQUE_QUEUE - 20;
inline constexpr int SKY_QUEUE = engine::OPAQUE_QUEUE - 10;
inline constexpr int SEA_QUEUE = engine::TRANSPARENT_QUEUE - 100;

} // namespace content
