#include "game/hub/world/hub_ui.h"

#include "game/shell/input/input_extender.h"
#include "game/shell/transitions/transition_manager.h"

namespace Corvel {

void HubUI::ReturnToMainMenu() { SceneTransitions::TransitionManager::Pop(); }

void HubUI::OnFrame()
{
    // The hub lives on while it fades out, and a second press would find nothing left to pop.
    if (SceneTransitions::TransitionManager::IsCurrentlyLoadingScene())
        return;
    if (InputExtender::GetButtonDown("ExitMinigame") || InputExtender::GetButtonDown("Back"))
        ReturnToMainMenu();
}

} // namespace Corvel
