#pragma once

namespace engine {
class SceneBuilder;
}

namespace Corvel {
class CinematicBars;
}

namespace content {

/// Letterbox bars on a canvas of their own, out at first, with a "continue" prompt in the lower one.
/// They let the pointer through.
Corvel::CinematicBars& AddCinematicBars(engine::SceneBuilder& a_Scene);

} // namespace content
