#pragma once

#include "game/shell/transitions/scene_reference.h"

namespace Corvel {

/// Leaves the hub for the scene beneath it on "ExitMinigame" or "Back".
class HubUI : public engine::Component {
public:
    engine::Ref<SceneReference> m_MainMenuScene;

    void ReturnToMainMenu();

private:
    void OnFrame() override;
};

/// Has no effect: going back is the work of `HubUI`.
class ReturnToMainMenu : public engine::Component {};

} // namespace Corvel
