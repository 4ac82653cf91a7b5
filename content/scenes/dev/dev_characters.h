#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Both characters close up, in each of their clips, slowly turning.
void BuildDevCharacters(engine::SceneBuilder& a_Scene);

} // namespace content
