/*
 * Toggles between the two modes on a button press by switching their objects, then announces the
 * new mode through an event. Scenery lives only as long as a swim: it is created from the current
 * template on the way in and destroyed on the way out. Its depth sets the limits of both the
 * swimmer and the fish.
 */
#include "game/minigames/swimming/swimming_mode_manager.h"

#include "engine/scene/scene_manager.h"
#include "game/minigames/swimming/swimming_content.h"
#include "game/minigames/swimming/swimming_corvel.h"
#include "game/minigames/swimming/swimming_fish.h"
#include "game/minigames/swimming/swimming_ui.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/overlay/ui_initializer.h"

using namespace engine;

namespace Corvel {

void SwimmingModeManager::OnComponentCreated()
{
    m_ContentInstance = m_Swimming->GetComponentInChildren<SwimmingContent>();
    m_UIInitializer->AttachOnUILoaded({*this, &SwimmingModeManager::OnMinigameUILoaded});
    if (m_ContentInstance)
        ApplyContentDepth();
}

// The mode may have changed before the overlay was loaded, so the help is set from the current
// mode here. Until then the switches skip it.
void SwimmingModeManager::OnMinigameUILoaded()
{
    m_swimmingHelpUI = SceneManager::FindComponent<SwimmingHelpUISwitcher>();
    if (m_swimmingHelpUI)
        m_swimmingHelpUI->SwitchUIObjects(m_CurrentMode != SwimmingMode::Sailing);
    else
        Log::Error("Could not find SwimmingHelpUISwitcher!!!!!", this);
}

void SwimmingModeManager::OnFrame()
{
    if (!InputExtender::GetButtonDown("Sail/Swim"))
        return;
    // Goes by what is active and not by m_CurrentMode, which starts as Sailing even if the scene
    // was arranged under water.
    if (m_Sailing->IsActiveSelf())
        SwitchToSwimming();
    else
        SwitchToSailing();
}

void SwimmingModeManager::SwitchToSailing()
{
    if (m_ContentInstance)
        Destroy(m_ContentInstance->GetObject());
    if (m_swimmingHelpUI)
        m_swimmingHelpUI->SwitchUIObjects(false);
    m_SailingButton->SetActive(true);
    m_SwimmingButton->SetActive(false);
    m_Sailing->SetActive(true);
    m_Swimming->SetActive(false);
    m_SplashParticles->SetActive(false);
    EnterMode(SwimmingMode::Sailing);
}

void SwimmingModeManager::SwitchToSwimming()
{
    if (m_swimmingHelpUI)
        m_swimmingHelpUI->SwitchUIObjects(true);
    m_Sailing->SetActive(false);
    m_Swimming->SetActive(true);
    m_SailingButton->SetActive(false);
    m_SwimmingButton->SetActive(true);
    if (m_CurrentContentTemplate) {
        m_ContentInstance =
            Instantiate(m_CurrentContentTemplate, &m_Swimming->GetTransform()).RequireComponent<SwimmingContent>();
        ApplyContentDepth();
        m_Corvel->ResetCorvelAnim();
    }
    EnterMode(SwimmingMode::Swimming);
}

// Needs a content instance, which both callers make sure of. For a depth of 8 the swimmer may go
// down to 7, and fish may start as deep as 8.
void SwimmingModeManager::ApplyContentDepth()
{
    m_Corvel->SetMaxSwimmingDepth(m_ContentInstance->Depth());
    for (const auto& spawner : m_FishSpawners)
        spawner->SetMaxSpawnDepth(m_ContentInstance->Depth());
}

void SwimmingModeManager::EnterMode(SwimmingMode a_Mode)
{
    // Set before the event, because listeners read CurrentMode() when they are called.
    m_CurrentMode = a_Mode;
    m_OnModeChange.Invoke();
}

} // namespace Corvel
