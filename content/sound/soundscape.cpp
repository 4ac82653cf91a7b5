/*
 * Builds the sources that a scene's sounds play from and ties each to the volume settings in one
 * of two ways. Lasting sources are entered in the lists of a mixer component: one for a whole
 * soundscape, or one of its own for a single effect source. Followed ambience loops and effects
 * played by PlayEffect are in no such list, and multiply by the SFX volume themselves. Messages
 * reach the same path, since their component only calls PlayEffect.
 */
#include "content/sound/soundscape.h"

#include "engine/audio/audio_source.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/hub/audio/audio_randomizer.h"
#include "game/hub/audio/audio_volume_mixer.h"

using namespace engine;
using Corvel::AudioVolumeMixer;

namespace content {
namespace {

constexpr int TAKES = 4;

// One for the whole run. The count is shared by all effects: if two effects strictly alternate,
// the first gets takes 0, 2, 0, 2 and the second 1, 3, 1, 3.
struct EffectPlayer {
    Ref<AudioSource> source;
    int played = 0;
};

class EffectOnMessage : public Component {
public:
    EffectOnMessage(std::string a_Message, Effect a_Effect, float a_Volume)
        : m_Message(std::move(a_Message)), m_Effect(a_Effect), m_Volume(a_Volume)
    {
    }

private:
    // Answers true only for the awaited name; other messages are left alone.
    bool OnMessage(const Message& a_Message) override
    {
        if (a_Message.name == m_Message)
            PlayEffect(m_Effect, m_Volume);
        return a_Message.name == m_Message;
    }

    std::string m_Message;
    Effect m_Effect;
    float m_Volume;
};

// Sets the source's volume anew each frame, so a volume written from elsewhere does not last. The
// function is called every frame too, and whatever it refers to must live as long as this
// component.
class LoudnessFollower : public Component {
public:
    LoudnessFollower(AudioSource& a_Source, std::function<float()> a_Loudness)
        : m_Source(a_Source), m_Loudness(std::move(a_Loudness))
    {
    }

private:
    void OnFrame() override
    {
        constexpr float EASING_SECONDS = 0.2f;
        // The clamp comes before the SFX volume, so an answer of 1.5 is no louder than 1.
        m_Source->m_Volume = Lerp(m_Source->m_Volume, Clamp01(m_Loudness()) * AudioVolumeMixer::SFXVolume(),
                                  DampFactor(EASING_SECONDS, Time::UnscaledDelta()));
    }

    Ref<AudioSource> m_Source;
    std::function<float()> m_Loudness;
};

// Returns the source so that the caller can enter it in a mixer's list; nothing here does so.
AudioSource& AddBirdCalls(SceneObject& a_Parent, Effect a_Call, float a_LeastInterval, float a_GreatestInterval)
{
    SceneObject& object = a_Parent.AddChild("Birds");
    auto& source = object.AddComponent<AudioSource>();
    auto& calls = object.AddComponent<Corvel::AudioRandomizer>();
    calls.m_Clips = EffectTakes(a_Call, TAKES);
    calls.m_MinAudioInterval = a_LeastInterval;
    calls.m_MaxAudioInterval = a_GreatestInterval;
    return source;
}

} // namespace

AudioSource& AddLoop(SceneObject& a_Object, std::shared_ptr<AudioClip> a_Clip, float a_Volume)
{
    // Over about a bar of the slowest tune: a scene's sound swells in rather than cuts in.
    constexpr float FADE_IN_SECONDS = 0.8f;
    // The clip must not be null: its name becomes the child's name, and is read before the clip is
    // moved away.
    auto& source = a_Object.AddChild(a_Clip->Name()).AddComponent<AudioSource>();
    source.m_Clip = std::move(a_Clip);
    source.m_Volume = a_Volume;
    source.m_Loop = source.m_PlayWhenEnabled = true;
    source.m_FadeInTime = FADE_IN_SECONDS;
    return source;
}

// The mixer is made first, as the sources are entered in its lists while they are created. A
// default definition has no music and gives four effect sources: surf, breeze, gulls and pipers.
// The pointers in the result do not own what they point to.
Soundscape AddSoundscape(SceneBuilder& a_Scene, const SoundscapeDefinition& a_Definition)
{
    SceneObject& root = a_Scene.Add("Soundscape");
    Soundscape soundscape{.mixer = &root.AddComponent<AudioVolumeMixer>()};
    if (a_Definition.music) {
        soundscape.music = &AddLoop(root, MusicClip(*a_Definition.music), 1);
        soundscape.mixer->m_MusicAudioSources.emplace_back(soundscape.music);
    }
    auto& effects = soundscape.mixer->m_SFXAudioSources;
    for (const auto& [ambience, volume] : a_Definition.ambience)
        effects.emplace_back(AddLoop(root, AmbienceClip(ambience), volume));
    if (a_Definition.birds) {
        effects.emplace_back(AddBirdCalls(root, Effect::Gull, 6, 16));
        effects.emplace_back(AddBirdCalls(root, Effect::Piper, 9, 21));
    }
    return soundscape;
}

AudioSource& AddEffectSource(SceneObject& a_Object, std::shared_ptr<AudioClip> a_Clip, float a_Volume)
{
    auto& source = a_Object.AddComponent<AudioSource>();
    source.m_Clip = std::move(a_Clip);
    source.m_Volume = a_Volume;
    a_Object.AddComponent<AudioVolumeMixer>().m_SFXAudioSources = {source};
    return source;
}

// The loop hangs on a child while the follower sits on the object itself. It starts at volume 0,
// so the first frames rise from silence to what the function answers.
void AddAmbienceLoop(SceneObject& a_Object, Ambience a_Ambience, std::function<float()> a_Loudness)
{
    a_Object.AddComponent<LoudnessFollower>(AddLoop(a_Object, AmbienceClip(a_Ambience), 0), std::move(a_Loudness));
}

void PlayEffect(Effect a_Effect, float a_Volume)
{
    EffectPlayer& player = PerRun<EffectPlayer>();
    // Made at the first effect and used again for later ones, whatever scene is loaded by then.
    if (!player.source) {
        // Hidden, or the loading screen would fade it to silence and never bring it back.
        SceneObject& object = SceneObject::Create("Effects");
        object.SetHideFlags(HideFlags::HideAndDontSave);
        object.KeepAcrossSceneLoads();
        player.source = object.AddComponent<AudioSource>();
    }
    player.source->PlayOneShot(EffectClip(a_Effect, player.played++ % TAKES), a_Volume * AudioVolumeMixer::SFXVolume());
}

void AddEffectOnMessage(SceneObject& a_Object, std::string a_Message, Effect a_Effect, float a_Volume)
{
    a_Object.AddComponent<EffectOnMessage>(std::move(a_Message), a_Effect, a_Volume);
}

} // namespace content
