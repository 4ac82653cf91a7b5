#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// A stick, a smooth stretch of damp sand, and a wave to wipe it.
void BuildDrawing(engine::SceneBuilder& a_Scene);

} // namespace content
