#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// The services of the engine in one view: a skinned figure on a navigation mesh, falling bodies, particles and UI.
void BuildDevEngine(engine::SceneBuilder& a_Scene);

} // namespace content
