#pragma once

#include "framework/event_system/events/qnt_event.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace QNT::EventSystem {

struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;
};

/// An event that plays a sound.
class AudioEvent : public qntEventBase {
public:
    void FireEvent(engine::Component&) override { Play(nullptr); }
    virtual void PlayAudioWith(engine::AudioSource& a_Source) = 0;

    /// Without a source it plays through a hidden carrier of its own, which outlives scene loads and
    /// removes itself when the sound has ended.
    void Play(engine::AudioSource* a_Source);

    void OnDisabled() override;

private:
    engine::Ref<engine::AudioSource> m_hiddenAudioSource;
};

/// One of some clips, at a random volume and pitch.
class SimpleAudioEvent : public AudioEvent {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> m_clips;
    RangedFloat m_volume;
    RangedFloat m_pitch; ///< Within 0..2.

    /// Keeps the source's object across scene loads, and destroys it after the clip's length in game time.
    bool m_dontDestroyUntilFinished = false;

    void PlayAudioWith(engine::AudioSource& a_Source) override;
};

/// One of some audio events, chosen by weight.
class CompositeAudioEvent : public AudioEvent {
public:
    struct CompositeEntry {
        engine::Ref<AudioEvent> Event;
        float Weight = 0;
    };

    std::vector<CompositeEntry> m_Entries;

    void PlayAudioWith(engine::AudioSource& a_Source) override;
};

} // namespace QNT::EventSystem
