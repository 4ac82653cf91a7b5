/*
 * Runs the controls of the overlay shared by the minigames: which pieces are visible, when help
 * may open and when the player may leave. CheckBackButton and SwitchUI set it up for one minigame;
 * OnFrame then turns key presses into Help and ReturnToPreviousScene. Flags guard those actions,
 * because hiding a button does not stop the matching key.
 */
#include "game/shell/overlay/minigame_ui.h"

#include "engine/ui/controls/button.h"
#include "game/shell/achievements/presence_system.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/delay_callback.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {
namespace {

constexpr float HELP_SECONDS = 5;

} // namespace

void MinigameUI::CheckBackButton(MinigameFlags a_Minigame)
{
    for (const MinigameFlags listed : m_MinigamesToDisableMenuButton) {
        if (HasAny(listed, a_Minigame) && !MinigameOriginInfo::FromMainMenu()) {
            m_BackButton->GetObject().SetActive(false);
            m_AllowBack = false;
        }
    }
}

void MinigameUI::SwitchUI(MinigameFlags a_Minigame)
{
    for (const auto* pieces : {&m_MinigameHelpObjects, &m_MinigameInitialTextObjects}) {
        // A piece may carry several flags: one tagged Cockles and Fetch (1 | 2 = 3) is on for
        // Fetch, since 3 & 2 is not zero.
        for (const Ref<ConsoleDependentUI>& piece : *pieces)
            piece->GetObject().SetActive(HasAny(piece->Minigame(), a_Minigame));
    }
}

ConsoleDependentUI* MinigameUI::GetActiveUI(MinigameFlags a_Minigame) const
{
    for (const Ref<ConsoleDependentUI>& panel : m_MinigameHelpObjects) {
        if (HasAny(panel->Minigame(), a_Minigame))
            return panel.Get();
    }
    return nullptr;
}

void MinigameUI::SetHelpAvailable(bool a_Available)
{
    m_AllowHelp = a_Available;
    if (m_HelpButton)
        m_HelpButton->GetObject().SetActive(a_Available);
    if (a_Available)
        return;
    m_HelpDialog->RequireComponent<FadeInOut>().CutOut();
    CutOutInitialTexts();
    // Clears the delay that Help may have started, since the dialog it belongs to is already cut
    // out.
    m_HelpDialog->RequireComponent<DelayCallback>().ClearRoutine();
}

void MinigameUI::Help()
{
    if (!m_AllowHelp)
        return;
    CutOutInitialTexts();
    m_HelpDialog->RequireComponent<FadeInOut>().FadeIn();
    m_HelpDialog->RequireComponent<DelayCallback>().StartDelayedCallback(HELP_SECONDS);
}

void MinigameUI::CutOutInitialTexts()
{
    for (const Ref<ConsoleDependentUI>& text : m_MinigameInitialTextObjects) {
        if (text->GetObject().IsActiveSelf())
            text->RequireComponent<FadeInOut>().CutOut();
    }
}

void MinigameUI::ReturnToPreviousScene()
{
    // The presence follows only a return that is accepted: the player is otherwise still in the minigame.
    if (hasTransitioned || !SceneTransitions::TransitionManager::Pop())
        return;
    // Set only after an accepted return, so that a refused one can be tried again.
    hasTransitioned = true;
    PresenceSystem::SetToLastPressence();
}

void MinigameUI::OnFrame()
{
    if (m_AllowBack && InputExtender::GetButtonDown("ExitMinigame"))
        ReturnToPreviousScene();
    if (InputExtender::GetButtonDown("Help"))
        Help();
    // When both exit inputs go down in one frame, an accepted first return has set hasTransitioned
    // and this second call does nothing.
    if (m_AllowBack && InputExtender::GetButtonDown("Back"))
        ReturnToPreviousScene();
}

} // namespace Corvel
