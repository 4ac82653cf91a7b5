/*
 * Shows the objects that belong to the current mode and hides the others, either when told the
 * mode directly or by listening to the mode manager's event.
 */
#include "game/minigames/swimming/swimming_ui.h"

#include "engine/scene/scene_manager.h"
#include "game/minigames/swimming/swimming_mode_manager.h"

using namespace engine;

namespace Corvel {

void SwimmingHelpUISwitcher::SwitchUIObjects(bool isSwimming)
{
    for (const auto& object : m_swimmingUIObjects)
        object->SetActive(isSwimming);
    for (const auto& object : m_sailingUIObjects)
        object->SetActive(!isSwimming);
}

void SwimmingUISwapper::OnStart()
{
    m_Manager = SceneManager::FindComponent<SwimmingModeManager>();
    if (!m_Manager)
        return;
    m_Manager->OnModeChange().Subscribe(*this, &SwimmingUISwapper::SwapUI);
    // The event tells only of later changes, so the mode in force now is shown by hand.
    SwapUI();
}

void SwimmingUISwapper::SwapUI()
{
    m_SailingUI->SetActive(m_Manager->CurrentMode() == SwimmingMode::Sailing);
    m_SwimmingUI->SetActive(m_Manager->CurrentMode() == SwimmingMode::Swimming);
}

} // namespace Corvel
