#pragma once

namespace engine {
class SceneBuilder;
}

// The scenes of the story, in its order.
namespace content {

void BuildHubActOne(engine::SceneBuilder& a_Scene);
void BuildHubActTwo(engine::SceneBuilder& a_Scene);
void BuildHubSailors(engine::SceneBuilder& a_Scene);
void BuildHubHunters(engine::SceneBuilder& a_Scene);
void BuildEnding(engine::SceneBuilder& a_Scene);

} // namespace content
