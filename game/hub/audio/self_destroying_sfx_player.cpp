/*
 * Builds an object with a source and a player, starts the clip and destroys the object after the
 * clip's length.
 */
#include "game/hub/audio/self_destroying_sfx_player.h"

#include <stdexcept>

using namespace engine;

namespace Corvel {

SelfDestroyingSFXPlayer& SelfDestroyingSFXPlayer::SpawnNewPlayer(std::shared_ptr<AudioClip> a_Clip)
{
    if (!a_Clip)
        throw std::invalid_argument("A sound player needs a clip.");
    SceneObject& object = SceneObject::Create("SelfDestroyingSFXPlayer: " + a_Clip->Name());
    // The source must be added before the player, whose creation step requires one.
    object.AddComponent<AudioSource>().m_Loop = false;
    auto& player = object.AddComponent<SelfDestroyingSFXPlayer>();
    player.StartRoutine(player.PlayAndDestroy(std::move(a_Clip)));
    return player;
}

// Takes the clip by value so that the routine holds its own share of it across the wait.
Routine SelfDestroyingSFXPlayer::PlayAndDestroy(std::shared_ptr<AudioClip> a_Clip)
{
    m_AudioSource->m_Clip = a_Clip;
    m_AudioSource->Play();
    co_await WaitForSeconds{a_Clip->Length()};
    Destroy(GetObject());
}

} // namespace Corvel
