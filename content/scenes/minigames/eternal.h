#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Mr Ombry flies free over the bay until he joins the wild flock. In the story it leads on to "Ending".
void BuildEternal(engine::SceneBuilder& a_Scene);

} // namespace content
