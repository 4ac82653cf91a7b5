/*
 * Ties the buttons of the minigame select to scene transitions. Hubs and minigames are pushed
 * through the TransitionManager, whose transition event closes the menus; ReturnToMenu loads its
 * scene directly.
 */
#include "game/shell/menus/minigame_select.h"

#include "engine/ui/controls/button.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/menus/unlocks.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;

namespace Corvel {

using SceneTransitions::TransitionManager;

void MinigameSelectMenu::OnStart()
{
    // This hears only transitions still to come; the check below covers one already under way.
    TransitionManager::OnTransition().Subscribe(*this, MainMenuManager::CloseMenus);

    // The hub was left while the select was still on its way.
    if (TransitionManager::IsCurrentlyLoadingScene() && !MainMenuManager::MinigameMenuIsActive())
        MainMenuManager::CloseMenus();
}

void MinigameSelectMenu::Back()
{
    // Popping and pushing the same name keeps the stack at its depth. With no scene on the stack,
    // nothing happens.
    if (const std::optional<std::string> hub = TransitionManager::TopStackSceneName())
        TransitionManager::PopAndPush(*hub);
}

void PlayMinigameButton::OnComponentCreated() { m_Button = GetComponent<Button>(); }

void PlayMinigameButton::PlayMinigame()
{
    if (TransitionManager::Push(m_TransitionInfo->SceneName()))
        MainMenuManager::CloseMenus();
}

void PlayMinigameButton::UpdateInteractable()
{
    // Without a button beside it, or before OnComponentCreated has run, this changes nothing.
    if (m_Button)
        m_Button->SetInteractable(IsUnlocked(m_MinigameFlags));
}

void LoadHubButton::OnComponentCreated() { m_Button = GetComponent<Button>(); }

// Closing the menus is left to the transition event, which MinigameSelectMenu subscribes to.
void LoadHubButton::LoadHub() { TransitionManager::Push(m_HubScene->Name()); }

void LoadHubButton::UpdateInteractable()
{
    if (m_Button)
        m_Button->SetInteractable(IsUnlocked(m_HubFlag));
}

void ReturnToMenuButton::ReturnToMenu() { SceneManager::Load(MainMenuManager::MINIGAME_SELECT_SCENE); }

void ReturnToMenuButton::OnFrame()
{
    if (InputExtender::GetButtonDown("ExitMinigame") && !MainMenuManager::MenuIsActive())
        ReturnToMenu();
}

} // namespace Corvel
