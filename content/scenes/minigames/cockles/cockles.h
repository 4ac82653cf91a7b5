#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// The flats at low tide, seen from above, with a cockle under every dimple.
void BuildCockles(engine::SceneBuilder& a_Scene);

} // namespace content
