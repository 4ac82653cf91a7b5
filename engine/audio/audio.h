#pragma once

#include "engine/core/event.h"

#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

/// The run's sound output. The speakers are opened when the first sound plays; a headless run never opens them.
class Audio {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// Sends the mix to `RenderLoopback` in place of the speakers. Call it before anything plays.
    static void UseLoopback();

    /// The next stretch of the real mix: left and right samples in turn.
    static std::vector<float> RenderLoopback(float a_Seconds);

    /// Raised for every clip that a source begins, heard or not.
    static Event<const AudioSource&, const AudioClip&>& OnClipPlayed();

    /// Enabled sources; for finding leaks.
    static std::size_t LiveCount();

    /// For the engine's loop, once the frame's logic has run.
    static void Update();
};

} // namespace engine
