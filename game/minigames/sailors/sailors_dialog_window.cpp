/*
 * Shows the result of a flight and turns the player's presses into a retry or a change of scene.
 * SailorsMrOmbry calls Show when a flight ends and Hide when the next begins, so PlayAgain closes
 * the window by way of Retry. Whether the game came from the main menu decides which buttons
 * appear and where the way out leads.
 */
#include "game/minigames/sailors/sailors_dialog_window.h"

#include "engine/ui/user_interface.h"
#include "game/minigames/sailors/sailors_mr_ombry.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;

namespace Corvel {

void SailorsDialogWindow::OnStart()
{
    const bool fromMainMenu = MinigameOriginInfo::FromMainMenu();
    for (const Ref<SceneObject>& button : m_SkipButtons)
        button->SetActive(!fromMainMenu);
    for (const Ref<SceneObject>& button : m_QuitButtons) {
        // A button that throws is logged, and the loop goes on to the others.
        try {
            button->SetActive(fromMainMenu);
        } catch (const std::exception& exception) {
            Log::Error(fmt::format("Catching exception [{}].", exception.what()), this);
        }
    }
}

void SailorsDialogWindow::Show(bool a_Success)
{
    m_WasSuccessful = a_Success;
    m_UIInitializer->SetHelpAvailable(false);
    GetObject().SetActive(true);
    (a_Success ? m_Success : m_TryAgain)->SetActive(true);
    // The count starts at 1 and rises in PlayAgain, so with m_AttemptsToSkip at 3 the skip appears
    // at a failure after two calls of it.
    if (!a_Success && m_Attempts >= m_AttemptsToSkip)
        m_Skip->SetActive(true);
}

void SailorsDialogWindow::Hide()
{
    m_UIInitializer->SetHelpAvailable(true);
    UserInterface::SetSelected(nullptr);
    GetObject().SetActive(false);
    m_TryAgain->SetActive(false);
    m_Success->SetActive(false);
}

void SailorsDialogWindow::OnFrame()
{
    if (!m_WasSuccessful && InputExtender::GetButtonDown("UISubmit")) {
        PlayAgain();
    } else if (MinigameOriginInfo::FromMainMenu()) {
        // The overlay leaves at the same press, and a second pop would find the stack empty.
        if (InputExtender::GetButtonDown("ExitMinigame") &&
            !SceneTransitions::TransitionManager::IsCurrentlyLoadingScene())
            NextScene();
    } else if ((m_WasSuccessful || m_Attempts >= m_AttemptsToSkip) && InputExtender::GetButtonDown("SceneNext")) {
        NextScene();
    }
}

void SailorsDialogWindow::PlayAgain()
{
    // Separate from the flight's own count, which Reset puts back to 0.
    ++m_Attempts;
    m_SailorsMrOmbry->Retry();
}

void SailorsDialogWindow::NextScene()
{
    // The menu is still beneath this scene on the stack, so a pop is enough; the story puts its
    // next scene in this one's place.
    if (MinigameOriginInfo::FromMainMenu())
        SceneTransitions::TransitionManager::Pop();
    else
        SceneTransitions::TransitionManager::PopAndPush(m_NextScene->Name());
}

void TryAgainButton::OnFrame()
{
    if (InputExtender::GetButtonDown("UISubmit"))
        sailorsMrOmbry->Retry();
}

} // namespace Corvel
