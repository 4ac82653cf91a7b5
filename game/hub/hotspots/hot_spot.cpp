/*
 * Turns the character's trigger contacts into an active state and events. Entering only files a
 * request, which OnFrame grants once no menu is active, while leaving ends the active state at
 * once. Interact stores the caller's callback, then hands over to the derived class if active or
 * fires the callback straight away.
 */
#include "game/hub/hotspots/hot_spot.h"

#include "game/hub/walking/corvel_character.h"
#include "game/shell/menus/main_menu_manager.h"

using namespace engine;

namespace Corvel {

void HotSpot::OnStart() { RequireComponent<Collider>().m_IsTrigger = true; }

void HotSpot::OnTriggerEnter(Collider& a_Other)
{
    if (a_Other.GetComponent<CorvelCharacter>())
        m_ActivateWhenAvailable = true;
}

void HotSpot::OnFrame()
{
    if (!m_ActivateWhenAvailable || MainMenuManager::MenuIsActive() || MainMenuManager::MinigameMenuIsActive())
        return;
    m_ActivateWhenAvailable = false;
    m_isActive = true;
    m_OnHotspotEnter.Invoke();
    // The exchange returns the old flag, so only the first activation raises this event, after the
    // regular one.
    if (!std::exchange(m_HotspotEnteredOnce, true))
        m_OnHotspotEnterOnce.Invoke();
}

void HotSpot::OnTriggerExit(Collider& a_Other)
{
    if (!a_Other.GetComponent<CorvelCharacter>())
        return;
    m_isActive = false;
    m_OnHotspotLeave.Invoke();
    if (!std::exchange(m_HotspotLeftOnce, true))
        m_OnHotspotLeaveOnce.Invoke();
}

void HotSpot::Interact(Delegate<void()> a_Callback, CorvelCharacter& a_Character)
{
    m_callback = std::move(a_Callback);
    if (IsActive())
        InteractAction(a_Character);
    else
        FireCallback();
}

void HotSpot::FireCallback()
{
    // A copy, since the callback may start another interaction.
    if (const Delegate<void()> callback = m_callback)
        callback();
}

} // namespace Corvel
