/*
 * Loads the overlay scene next to the minigame's own, merges it in and configures the MinigameUI
 * found there. The load is asynchronous, so other code waits through AttachOnUILoaded, and the
 * help and fade calls are dropped while m_UISwitcher is unset.
 */
#include "game/shell/overlay/ui_initializer.h"

#include "engine/scene/scene_manager.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/overlay/minigame_ui.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {

void UIInitializer::OnComponentCreated()
{
    SceneManager::LoadAsync(OVERLAY_SCENE, LoadMode::Additive).WhenDone({*this, &UIInitializer::OnOverlayLoaded});
}

void UIInitializer::OnOverlayLoaded()
{
    // Its own scene is the active one, but only once the transition that loaded it has got that far.
    if (Scene* overlay = SceneManager::FindScene(OVERLAY_SCENE))
        SceneManager::MergeScenes(*overlay, GetObject().GetScene());

    m_UISwitcher = SceneManager::FindComponent<MinigameUI>();
    if (!m_UISwitcher) {
        Log::Error("No MinigameUI found in scene.", this);
        // Leaves m_hasMinigameUILoaded false, so the waiting callbacks are not run.
        return;
    }
    m_UISwitcher->CheckBackButton(m_Minigame);
    m_UISwitcher->SwitchUI(m_Minigame);
    PresenceSystem::UpdatePresence(m_Minigame);

    // Set before the event is raised, so that a callback which attaches another one has it run at
    // once, not subscribed to an event already being raised.
    m_hasMinigameUILoaded = true;
    OnMinigameUILoaded.Invoke();
}

void UIInitializer::AttachOnUILoaded(const Delegate<void()>& a_Callback)
{
    if (m_hasMinigameUILoaded)
        a_Callback();
    else
        OnMinigameUILoaded.Subscribe(a_Callback);
}

void UIInitializer::SetHelpAvailable(bool a_Available)
{
    if (m_UISwitcher)
        m_UISwitcher->SetHelpAvailable(a_Available);
}

void UIInitializer::FadeIn()
{
    if (m_UISwitcher)
        m_UISwitcher->RequireComponent<FadeInOut>().FadeIn();
}

void UIInitializer::FadeOut()
{
    if (m_UISwitcher)
        m_UISwitcher->RequireComponent<FadeInOut>().FadeOut();
}

} // namespace Corvel
