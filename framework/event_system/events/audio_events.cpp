/*
 * Plays sounds as events. Play settles which source is used, making a hidden one when none is
 * given, and hands it to PlayAudioWith, where a simple event sets up a clip and starts it. A
 * composite event draws one entry by weight and calls Play on it with the same source, so no
 * second carrier is made.
 */
#include "framework/event_system/events/audio_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "framework/event_system/events/event_listeners.h"

using namespace engine;

namespace QNT::EventSystem {
namespace {

class DestroyWhenSilent : public Component {
    void OnLateFrame() override
    {
        // A carrier on which nothing was started, for example because the clip list is empty, is
        // removed by this test as well.
        if (!RequireComponent<AudioSource>().IsPlaying())
            Destroy(GetObject());
    }
};

float Draw(RangedFloat a_Range) { return Random::Shared().Range(a_Range.minValue, a_Range.maxValue); }

} // namespace

void AudioEvent::Play(AudioSource* a_Source)
{
    if (!a_Source) {
        SceneObject& carrier = SceneObject::Create("HiddenAudioSource");
        carrier.SetHideFlags(HideFlags::HideAndDontSave);
        m_hiddenAudioSource = a_Source = &carrier.AddComponent<AudioSource>();
        carrier.AddComponent<DestroyWhenSilent>();
    }
    PlayAudioWith(*a_Source);
}

void AudioEvent::OnDisabled()
{
    if (m_hiddenAudioSource)
        DestroyImmediately(m_hiddenAudioSource->GetObject());
}

void SimpleAudioEvent::PlayAudioWith(AudioSource& a_Source)
{
    if (m_clips.empty())
        return;
    a_Source.m_Clip = m_clips[Random::Shared().Index(m_clips.size())];
    a_Source.m_Volume = Draw(m_volume);
    a_Source.m_Pitch = Draw(m_pitch);
    a_Source.Play();
    if (!m_dontDestroyUntilFinished)
        return;
    SceneObject& object = a_Source.GetObject();
    object.KeepAcrossSceneLoads();
    // A missing clip counts as 0 seconds, and the callback then runs before RegisterCallback
    // returns.
    object.AddComponent<qntEvent_DelayedCallback>().RegisterCallback([&object] { Destroy(object); },
                                                                     a_Source.m_Clip ? a_Source.m_Clip->Length() : 0);
}

void CompositeAudioEvent::PlayAudioWith(AudioSource& a_Source)
{
    float total = 0;
    for (const CompositeEntry& entry : m_Entries)
        total += entry.Weight;
    // With weights 1 and 3, a pick of 2.5 passes over the first entry, drops to 1.5 and lands in
    // the second.
    float pick = Draw({0, total});
    for (const CompositeEntry& entry : m_Entries) {
        if (pick <= entry.Weight) {
            entry.Event->Play(&a_Source);
            return;
        }
        pick -= entry.Weight;
    }
}

} // namespace QNT::EventSystem
