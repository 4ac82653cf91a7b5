#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// A wide, level beach on which Mr Ombry brings back the ball.
void BuildFetch(engine::SceneBuilder& a_Scene);

} // namespace content
