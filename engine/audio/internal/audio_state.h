#pragma once

#include "engine/audio/internal/sound_device.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace engine {

class AudioSource;

struct AudioState {
    /// The enabled sources.
    std::vector<AudioSource*> sources;

    /// Null when the run is silent.
    std::unique_ptr<SoundDevice> device;
    bool hasChosenDevice = false;
    bool isLoopback = false;
    /// How many `Audio::Hold`s there are.
    int holds = 0;
    Event<const AudioSource&, const AudioClip&> onClipPlayed;
};

} // namespace engine
