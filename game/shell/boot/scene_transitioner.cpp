/*
 * Starts the change to the destination scene, on a call to DoTransition or on the first
 * "SceneNext" press. For the splash scene it leaves the loading screen up when automatic sign-in
 * is allowed; PreMainMenu looks for that screen and then skips its own fade.
 */
#include "game/shell/boot/scene_transitioner.h"

#include "framework/console_managers/users/console_user_manager.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/overlay/minigame_ui.h"

namespace Corvel {

using SceneTransitions::TransitionManager;

void SceneTransitioner::DoTransition()
{
    MinigameUI::SetHasLoadedFromRemember(false);
    const bool keepCovered = m_IsPrePreMainMenu && DoInstantTransition();
    const bool began = TransitionManager::Transition(m_TransitionType, {.m_SceneName = m_DestinationScene->Name(),
                                                                        .m_DoInstantFadeOut = keepCovered,
                                                                        .m_KeepLoadingScreenScene = keepCovered});
    // A refusal is queued only while another scene is loading, because the end of that load is
    // what calls DoTransition again. The second run works out keepCovered afresh.
    if (!began && m_IsPrePreMainMenu && TransitionManager::IsCurrentlyLoadingScene()) {
        engine::Log::Error("Premain menu failed transition! Queueing it up.", this);
        TransitionManager::OnCurrentSceneLoadingComplete().Subscribe(*this, &SceneTransitioner::DoTransition);
    }
}

bool SceneTransitioner::DoInstantTransition() const
{
    return QNT::ConsoleManagers::ConsoleUserManager::Instance()->CanAutoSignIn();
}

void SceneTransitioner::OnFrame()
{
    if (!hasTransitionedYet && m_TransitionOnButtonPress && InputExtender::GetButtonDown("SceneNext")) {
        // Set before the call, so that later presses start nothing. Direct calls and the queued
        // retry do not look at it.
        hasTransitionedYet = true;
        DoTransition();
    }
}

} // namespace Corvel
