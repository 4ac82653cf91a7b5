#pragma once

#include "content/scenery/shore.h"

// No one sees the lines of a sand drawing. A camera above the beach turns them into a picture of light and
// shade, and that picture is laid on the sand: in the minigame as it grows, and afterwards in the hub.
namespace content {

/// The x and z that the picture covers.
inline constexpr engine::Rect DRAWING_AREA{-3.4f, -1.9f, 6.8f, 3.8f};

/// The z of the wave's front at rest, and at its highest.
inline constexpr engine::Vector2 WAVE_REACH{3.4f, -3.6f};

/// Only the camera that takes the picture may see this layer.
inline constexpr int GROOVE_LAYER = 30;

engine::Template GrooveTemplate();

/// The camera that takes the picture, and the picture on the ground at y = 0.
void AddDrawingSurface(engine::SceneBuilder& a_Scene);

/// The player's last drawing on a shore, if there is one.
void AddLastDrawing(const Shore& a_Shore, engine::Vector2 a_Centre, float a_Width);

} // namespace content
