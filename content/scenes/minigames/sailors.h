#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Mr Ombry carries a line through the storm to a stranded boat. In the story it leads on to "HubHunters".
void BuildSailors(engine::SceneBuilder& a_Scene);

} // namespace content
