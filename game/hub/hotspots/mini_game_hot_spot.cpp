/*
 * Starts a change of scene when an active hotspot is used. It stops the character and raises the
 * start event, then makes the transition at once or, if the setup has a clip, by a delayed message
 * to itself.
 */
#include "game/hub/hotspots/mini_game_hot_spot.h"

#include "engine/animation/animation_clip.h"
#include "game/hub/walking/corvel_character.h"
#include "game/shell/transitions/scene_transition_info.h"

using namespace engine;
using Corvel::SceneTransitions::TransitionManager;

namespace Corvel {

void MiniGameHotSpot::InteractAction(CorvelCharacter& a_Character)
{
    // Tested first, so that a use during a load neither stops the character nor raises the event.
    if (TransitionManager::IsCurrentlyLoadingScene())
        return;
    a_Character.StopMovement();
    m_characterTransform = a_Character.GetTransform();
    m_MrOmbryTransform = a_Character.MrOmbryTransform();
    m_CameraTransform = a_Character.CameraTransform();
    m_transitionToEvents.Invoke();

    const auto& clip = m_MiniGameSetupInfo->TransitionAnimation();
    if (!clip) {
        Transition();
        return;
    }
    a_Character.Animator()->SetBool("Sitting", true);
    a_Character.Animator()->Play(clip->name);
    // A clip of 2 seconds delays the scene change by 2 seconds. The name must match the test in
    // OnMessage.
    Invoke("Transition", clip->length);
}

bool MiniGameHotSpot::OnMessage(const Message& a_Message)
{
    if (a_Message.name != "Transition")
        return false;
    Transition();
    return true;
}

void MiniGameHotSpot::Transition()
{
    TransitionManager::Transition(m_MiniGameSetupInfo->TransitionType(), {m_MiniGameSetupInfo->SceneName()});
}

} // namespace Corvel
