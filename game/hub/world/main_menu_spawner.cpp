/*
 * Shows the main menu over a hub that has just started, and later gives control back to the hub.
 * The start sets the stage at once with bars, camera and pause, while a routine loads the menu's
 * scene on top. Leaving the menu, or failing to find it, runs the same hand-over, which undoes
 * that stage and withdraws the request kept for the run.
 */
#include "game/hub/world/main_menu_spawner.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "game/hub/walking/corvel_hub_controller.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/menus/user_profile_set.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/ui/cinematic_bars.h"

using namespace engine;

namespace Corvel {
namespace {

struct MenuRequest {
    bool m_LoadMainMenu = true;
};

} // namespace

void MainMenuSpawner::SetLoadMainMenu(bool a_Value) { PerRun<MenuRequest>().m_LoadMainMenu = a_Value; }

void MainMenuSpawner::ReturnToMenuFomHub()
{
    SetLoadMainMenu(true);
    PresenceSystem::UpdatePresence(PresenceID::MAIN_MENU);
}

void MainMenuSpawner::UnlockRemember() { SaveSystem::SetRememberUnlocked(true); }

// Sets both conditions that the start checks. A hub already running shows no menu from this, as
// they are read only in OnStart.
void MainMenuSpawner::ResetLoadMainMenuFirstTime()
{
    SetLoadMainMenu(true);
    m_LoadMainMenuFirstTime = true;
}

void MainMenuSpawner::OnStart()
{
    // The request is shared by the whole run, the other flag belongs to this object, and either
    // one being false keeps the menu away.
    if (!PerRun<MenuRequest>().m_LoadMainMenu || !m_LoadMainMenuFirstTime)
        return;
    MainMenuManager::SetMenuIsActive(true);
    if (m_MainMenuCamera)
        m_MainMenuCamera->SetActive(true);
    m_CinematicBars->CutIn();
    if (m_UserProfileSet) {
        m_UserProfileSet->CutIn();
        m_UserProfileSet->UpdateUserSet();
    }
    PresenceSystem::UpdatePresence(PresenceID::MAIN_MENU);
    StartRoutine(LoadMenu());
    // Held under this object's own name: the hand-over passes the same object to release him.
    if (m_Corvel)
        m_Corvel->Pause(*this);
}

Routine MainMenuSpawner::LoadMenu()
{
    const AsyncOperation load = SceneManager::LoadAsync(MainMenuManager::MENU_SCENE, LoadMode::Additive);
    co_await load;
    // Can only be looked up once the load is done, as the component comes with the loaded scene.
    m_MainMenuManager = SceneManager::FindComponent<MainMenuManager>();
    if (!m_MainMenuManager) {
        // A menu that cannot be shown must not leave the boy waiting for it.
        Log::Error(fmt::format("The scene {} has no MainMenuManager", MainMenuManager::MENU_SCENE));
        MainMenuManager::SetMenuIsActive(false);
        HandOverToCorvel();
        co_return;
    }
    m_MainMenuManager->SetUpStartButton({*this, &MainMenuSpawner::HandOverToCorvel});
    m_MainMenuManager->SetUpMinigameSelectButton();
}

void MainMenuSpawner::HandOverToCorvel()
{
    // Later hubs in this run start without the menu until it is asked for again.
    SetLoadMainMenu(false);
    m_CinematicBars->LerpOut();
    if (m_UserProfileSet)
        m_UserProfileSet->LerpOut();
    if (m_MainMenuCamera)
        m_MainMenuCamera->SetActive(false);
    if (m_Corvel)
        m_Corvel->Unpause(*this);
}

} // namespace Corvel
