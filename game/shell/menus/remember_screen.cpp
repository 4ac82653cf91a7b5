/*
 * Shows which hubs and minigames are unlocked and opens the chosen one. Enabling refreshes the
 * cards before it picks the last one opened, since a locked card is not picked. LeaveFor keeps the
 * departure and the scene's name in per-run state: MainMenuScreen takes the first to bring the
 * player back here, and SelectLastOpened reads the second.
 */
#include "game/shell/menus/remember_screen.h"

#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/shell/menus/unlocks.h"
#include "game/shell/overlay/minigame_ui.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/transition_manager.h"

#include <utility>

using namespace engine;

namespace Corvel {
namespace {

/// Each card that cannot be opened looks locked, also once others of its kind are open: a card with the open look that
/// does nothing when pressed reads as broken.
void ShowState(Button& a_Button, bool a_IsUnlocked)
{
    a_Button.SetInteractable(a_IsUnlocked);
    a_Button.RequireComponent<RememberButton>().SetLockedState(!a_IsUnlocked);
}

} // namespace

void RememberButton::SetLockedState(bool a_Locked)
{
    m_IsLocked = a_Locked;
    UpdateSprite();
}

Button& RememberButton::GetButtonRef()
{
    // Fetched on first use, so a card can be given its look before anything else has asked for its
    // button.
    if (!m_ButtonRef)
        m_ButtonRef = RequireComponent<Button>();
    return *m_ButtonRef;
}

void RememberHubButton::UpdateSprite()
{
    const Color color = m_IsLocked ? m_LockedColor : m_UnlockedColor;
    GetButtonRef().m_TargetGraphic->SetColor(color);
    // The disabled tint must match too, because a locked card is also a disabled button.
    GetButtonRef().m_Colors.disabled = color;
}

void RememberMinigameButton::UpdateSprite()
{
    const std::shared_ptr<Sprite>& sprite = m_IsLocked ? m_LockedSprite : m_UnlockedSprite;
    if (Image* image = GetButtonRef().TargetImage())
        image->SetSprite(sprite);
    GetButtonRef().m_DisabledSprite = sprite;
}

void RememberScreen::OnEnabled()
{
    MenuScreen::OnEnabled();
    UpdateButtons();
    SelectLastOpened();
}

void RememberScreen::SelectLastOpened()
{
    const std::string& last = PerRun<State>().LastOpened;
    Button* chosen = nullptr;
    const auto consider = [&](Button& a_Button, const SceneReference& a_Scene) {
        // The first match wins, with hubs considered before minigames.
        if (!chosen && a_Scene.Name() == last && a_Button.Interactable())
            chosen = &a_Button;
    };
    for (const RememberHubButtonData& entry : m_HubButtons)
        consider(entry.Button(), entry.DestinationScene());
    for (const RememberMinigameButtonData& entry : m_MinigameButtons)
        consider(entry.Button(), entry.DestinationScene());
    if (!chosen)
        return;
    // Written on every card, so an earlier choice is cleared: if A was the default and B is chosen
    // now, A turns false as B turns true.
    for (const RememberHubButtonData& entry : m_HubButtons)
        entry.Button().m_SelectByDefault = &entry.Button() == chosen;
    for (const RememberMinigameButtonData& entry : m_MinigameButtons)
        entry.Button().m_SelectByDefault = &entry.Button() == chosen;
    // MenuScreen selects this button when keys or pad take over from the pointer, so it has to be
    // the same card.
    m_FirstSelectedButton = *chosen;
}

void RememberScreen::UpdateButtons()
{
    if (!GetObject().IsActiveInHierarchy())
        return;
    for (const RememberHubButtonData& entry : m_HubButtons)
        ShowState(entry.Button(), IsUnlocked(entry.Hub()));
    for (const RememberMinigameButtonData& entry : m_MinigameButtons)
        ShowState(entry.Button(), IsUnlocked(entry.Minigame()));
}

bool RememberScreen::LeaveFor(const SceneReference& a_Scene)
{
    const bool accepted = SceneTransitions::TransitionManager::Push(a_Scene.Name());
    // Recorded only for an accepted push; after a refused one the player is still here, and there
    // is no return to remember.
    if (accepted) {
        Group().SetInteractable(false);
        PerRun<State>().IsLeftForScene = true;
        PerRun<State>().LastOpened = a_Scene.Name();
    }
    return accepted;
}

// Reads and clears in one step, so each departure brings the player back here at most once.
bool RememberScreen::TakeReturn() { return std::exchange(PerRun<State>().IsLeftForScene, false); }

void RememberScreen::LoadHub(const Button& a_Button)
{
    for (const RememberHubButtonData& entry : m_HubButtons) {
        if (entry.m_Button == &a_Button)
            LeaveFor(entry.DestinationScene());
    }
}

void RememberScreen::LoadMinigame(const Button& a_Button)
{
    for (const RememberMinigameButtonData& entry : m_MinigameButtons) {
        // The order matters: the push is tried only for the pressed card, and the visit is
        // recorded only if the push was accepted.
        if (entry.m_Button == &a_Button && LeaveFor(entry.DestinationScene())) {
            MinigameUI::SetHasLoadedFromRemember(true);
            SaveSystem::AddMinigamesVisitedFromRemember(entry.Minigame());
        }
    }
}

void RememberScreen::Back()
{
    Group().SetInteractable(false);
    TransitionToScreen(*m_MainMenuScreen);
}

void RememberScreen::OnFrame()
{
    MenuScreen::OnFrame();
    if (IsAskedToGoBack())
        Back();
}

} // namespace Corvel
