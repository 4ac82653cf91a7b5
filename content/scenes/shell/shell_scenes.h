#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

// The road from boot to the title.
void BuildServicesBoot(engine::SceneBuilder& a_Scene);
void BuildGameBoot(engine::SceneBuilder& a_Scene);
void BuildBlankScene(engine::SceneBuilder& a_Scene);
void BuildSplash(engine::SceneBuilder& a_Scene);
void BuildPreMainMenu(engine::SceneBuilder& a_Scene);
void BuildTitle(engine::SceneBuilder& a_Scene);

// Loaded over a hub or a minigame.
void BuildMainMenu(engine::SceneBuilder& a_Scene);
void BuildMinigameSelect(engine::SceneBuilder& a_Scene);
void BuildMinigameUI(engine::SceneBuilder& a_Scene);

} // namespace content
