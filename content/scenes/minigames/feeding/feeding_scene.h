#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Three hungry pelicans at the water's edge, and a bucket of fish.
void BuildFeeding(engine::SceneBuilder& a_Scene);

} // namespace content
