#pragma once

#include "content/sound/ambience.h"
#include "content/sound/effects.h"
#include "content/sound/music.h"

#include <optional>

namespace engine {
class AudioSource;
class SceneBuilder;
class SceneObject;
} // namespace engine

namespace Corvel {
class AudioVolumeMixer;
}

// Puts sounds into scenes. All of them follow the player's volume settings.
namespace content {

struct SoundscapeDefinition {
    struct Layer {
        Ambience ambience;
        float volume = 1;
    };

    std::optional<Music> music;
    std::vector<Layer> ambience{{Ambience::Surf}, {Ambience::Breeze}};

    /// Gulls and pipers now and then.
    bool birds = true;
};

struct Soundscape {
    /// Holds every source of the soundscape, so a volume slider needs to tell only this one.
    Corvel::AudioVolumeMixer* mixer = nullptr;

    /// On an object of its own; null without music.
    engine::AudioSource* music = nullptr;
};

/// What plays for as long as a scene lasts.
Soundscape AddSoundscape(engine::SceneBuilder& a_Scene, const SoundscapeDefinition& a_Definition);

/// A silent source for a component to play effects with.
engine::AudioSource& AddEffectSource(engine::SceneObject& a_Object, std::shared_ptr<engine::AudioClip> a_Clip = nullptr,
                                     float a_Volume = 1);

/// Loops while its object is active, on a child of its own, and comes in gently.
engine::AudioSource& AddLoop(engine::SceneObject& a_Object, std::shared_ptr<engine::AudioClip> a_Clip, float a_Volume);

/// Loops while its object is active, as loud as the function answers, 0..1, eased from frame to frame.
void AddAmbienceLoop(engine::SceneObject& a_Object, Ambience a_Ambience, std::function<float()> a_Loudness);

/// Plays one of an effect's takes now, to its end even if the scene changes.
void PlayEffect(Effect a_Effect, float a_Volume = 1);

/// Plays an effect whenever the object gets that message, such as an animation event.
void AddEffectOnMessage(engine::SceneObject& a_Object, std::string a_Message, Effect a_Effect, float a_Volume = 1);

} // namespace content
