#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// A sandpit on the beach that the pointer can press in.
void BuildDevSand(engine::SceneBuilder& a_Scene);

} // namespace content
