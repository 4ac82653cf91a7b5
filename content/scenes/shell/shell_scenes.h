#pragma once

#include <string_view>

namespace engine {
class SceneBuilder;
}

namespace content {

// The road from boot to the title.
inline constexpr std::string_view GAME_BOOT_SCENE = "scPreMainMenu";
void BuildServicesBoot(engine::SceneBuilder& a_Scene);
void BuildGameBoot(engine::SceneBuilder& a_Scene);
void BuildBlankScene(engine::SceneBuilder& a_Scene);
void BuildSplash(engine::SceneBuilder& a_Scene);
void BuildPreMainMenu(engine::SceneBuilder& a_Scene);
void BuildTitle(engine::SceneBuilder& a_Scene);

/// For a run that starts in a later scene: makes what the boot scenes before it would have made to last the run, in
/// their order, so that nothing asks for a service that does not exist yet.
void ProvideServicesPassedBy(std::string_view a_StartScene);

// Loaded over a hub or a minigame.
void BuildMainMenu(engine::SceneBuilder& a_Scene);
void BuildMinigameSelect(engine::SceneBuilder& a_Scene);
void BuildMinigameUI(engine::SceneBuilder& a_Scene);

} // namespace content
