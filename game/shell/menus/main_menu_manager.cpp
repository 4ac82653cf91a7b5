/*
 * Runs the menu over a hub and its two exits, which exclude each other. StartGame and
 * LoadMinigameSelect each raise a loading flag, stop the input, start a fade out and finish in a
 * handler at that fade's end. The first closes the menu scenes; the second puts the minigame
 * select, loaded meanwhile, in place of the menu. Until then OnFrame shifts the selection between
 * pointer and axis use.
 */
#include "game/shell/menus/main_menu_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/user_interface.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/boot/player_login_info_manager.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using QNT::LocalPlayerPrefs;

namespace Corvel {
namespace {

void UnloadIfLoaded(const char* a_SceneName)
{
    if (Scene* scene = SceneManager::FindScene(a_SceneName))
        SceneManager::UnloadAsync(*scene);
}

} // namespace

void MainMenuManager::CloseMenus()
{
    UnloadIfLoaded(MENU_SCENE);
    UnloadIfLoaded(MINIGAME_SELECT_SCENE);
    Flags() = {};
}

void MainMenuManager::OnComponentCreated()
{
    ComponentSingleton::OnComponentCreated();
    m_FadeInOut = RequireComponent<FadeInOut>();
    SceneTransitions::TransitionManager::OnTransition().Subscribe(*this, CloseMenus);
}

void MainMenuManager::OnStart()
{
    SetMinigameMenuIsActive(true);
    SelectStartButton();
}

void MainMenuManager::OnComponentDestroyed()
{
    // A load that stayed held would stop every later one.
    m_MinigameSelectLoad.SetAllowActivation(true);
}

void MainMenuManager::SetUpMinigameSelectButton()
{
    // With no key stored the button keeps the state it has; a stored 0 disables it and a 1 enables
    // it.
    if (LocalPlayerPrefs::HasKey(SaveSystem::REMEMBER_UNLOCKED_STATE))
        m_MinigameMenubutton->SetInteractable(LocalPlayerPrefs::GetInt(SaveSystem::REMEMBER_UNLOCKED_STATE) > 0);
}

void MainMenuManager::OnFrame()
{
    if (!m_isGettingInput)
        return;

    // The axis wins when both it and the pointer move in a frame. The start button is selected
    // only on the first axis frame after pointer use; doing so on each frame would pull the
    // selection back while the player steps through the menu.
    if (InputExtender::GetAxis("UIVertical") != 0) {
        if (std::exchange(m_UsingMouse, false))
            SelectStartButton();
    } else if (InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev()) {
        m_UsingMouse = true;
        UserInterface::SetSelected(nullptr);
    }

    if (MenuIsActive() && InputExtender::GetButton("SignOut"))
        PlayerLoginInfoManager::Instance()->SignPlayerOut();

    // The keys that mean back close the menu over the shore, as "Walk on" does: once the shore has handed over how
    // to let the boy go, which comes a moment after the menu, or they would leave him held with no menu.
    if (MenuIsActive() && m_StartButtonCallback &&
        (InputExtender::GetButtonDown("Back") || InputExtender::GetButtonDown("UICancel")))
        StartGame();
}

void MainMenuManager::StartGame()
{
    if (m_isLoadingOutOfMenu || m_isLoadingMinigameUI)
        return;
    m_isLoadingOutOfMenu = true;
    m_FadeInOut->OnFadeOutEnd().Subscribe(*this, [this] {
        CloseMenus();
        Log::Message("Deactivating menu");
        m_isLoadingOutOfMenu = false;
    });
    PresenceSystem::UpdatePresence(PresenceID::HUBS);
    m_isGettingInput = false;
    // Control is handed over as the fade begins, while the scenes go only when it ends.
    if (m_StartButtonCallback)
        m_StartButtonCallback();
    m_FadeInOut->FadeOut();
}

void MainMenuManager::LoadMinigameSelect()
{
    if (m_isLoadingOutOfMenu || m_isLoadingMinigameUI)
        return;
    m_isLoadingMinigameUI = true;
    UserInterface::SetSelected(nullptr);
    m_MinigameSelectLoad = SceneManager::LoadAsync(MINIGAME_SELECT_SCENE, LoadMode::Additive);
    // Held back, the select can load during the fade without appearing while the menu is still
    // there.
    m_MinigameSelectLoad.SetAllowActivation(false);
    m_FadeInOut->OnFadeOutEnd().Subscribe(*this, [this] {
        Log::Message("Deactivating menu");
        UnloadIfLoaded(MENU_SCENE);
        m_MinigameSelectLoad.SetAllowActivation(true);
        m_isLoadingMinigameUI = false;
        // Only this flag falls. MinigameMenuIsActive stays as it is, because the select now stands
        // in the menu's place.
        SetMenuIsActive(false);
    });
    m_isGettingInput = false;
    m_FadeInOut->FadeOut();
}

void MainMenuManager::FadeIn() { m_FadeInOut->FadeIn(); }

void MainMenuManager::SelectStartButton()
{
    UserInterface::SetSelected(nullptr);
    m_StartButton->Select();
}

} // namespace Corvel
