#pragma once

#include "engine/audio/audio_source.h"

namespace Corvel {

/// Plays one clip on an object of its own, which goes when the clip has ended.
class SelfDestroyingSFXPlayer : public engine::Component {
public:
    /// The object belongs to the active scene, so a change of scene cuts the clip off.
    static SelfDestroyingSFXPlayer& SpawnNewPlayer(std::shared_ptr<engine::AudioClip> a_Clip);

private:
    void OnComponentCreated() override { m_AudioSource = RequireComponent<engine::AudioSource>(); }
    engine::Routine PlayAndDestroy(std::shared_ptr<engine::AudioClip> a_Clip);

    engine::Ref<engine::AudioSource> m_AudioSource;
};

} // namespace Corvel
