/*
 * Writes progress to the save as hubs and minigames start and when the story ends.
 */
#include "game/shell/progress/progress_hooks.h"

#include "engine/scene/scene.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/transition_manager.h"

namespace Corvel {

void CurrentHubManager::OnStart()
{
    SaveSystem::UnlockHubs(m_HubToUnlock);
    SaveSystem::SetCurrentHub(GetObject().GetScene().Name());
    // SetCurrentHub saves only the local store; this call hands the new name on to platform
    // storage too.
    SaveSystem::SaveGame();
}

void MinigameUnlocker::OnStart()
{
    SaveSystem::UnlockMinigames(m_MinigameToUnlock);
    SaveSystem::SaveGame();
}

void Ending::EndGame()
{
    SaveSystem::SetRememberUnlocked(true);
    SaveSystem::ResetCurrentHub();
    SceneTransitions::TransitionManager::PopAllAndPush(m_MainMenuScene->Name());
}

} // namespace Corvel
