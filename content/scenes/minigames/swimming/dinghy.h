#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The boat with Mr Ombry aboard, its bow towards +z. It is given the floats "Speed", "Sail" and "Turn".
void AddDinghy(engine::SceneObject& a_Object, bool a_WithCorvel);

} // namespace content
