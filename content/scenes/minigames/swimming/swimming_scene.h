/*
 * Declares the builder of the swimming scene, which SceneTable lists.
 */
#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

void BuildSwimming(engine::SceneBuilder& a_Scene);

} // namespace content
