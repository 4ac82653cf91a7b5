#include "game/hub/world/hub_ui.h"

#include "game/shell/input/input_extender.h"
#include "game/shell/transitions/transition_manager.h"

namespace Corvel {

void HubUI::ReturnToMainMenu() { SceneTransitions::TransitionManager::Pop(); }

void HubUI::OnFrame()
{
    for (const char* action : {"ExitMinigame", "Back"}) {
        if (InputExtender::GetButtonDown(action))
            ReturnToMainMenu();
    }
}

} // namespace Corvel
