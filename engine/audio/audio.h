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

    /// Sends the mix to `RenderLoopback` in place of the speakers. Call it before anything plays. By default it makes
    /// each clip when it is first played; set `a_MakesClipsAside` to make them on other threads, as the speakers do.
    static void UseLoopback(bool a_MakesClipsAside = false);

    /// While one exists, a sound that begins waits silently at its start, its clip is made meanwhile, and the sounds
    /// that were already heard go on. A cover that hides a scene as it starts holds its sounds, so that none of them is
    /// heard, or runs on unheard, before it is seen.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };

    /// True while a sound waits for its clip to be made. Asking starts the making.
    static bool IsPreparing();
    /// True while a `Hold` exists.
    static bool IsHolding();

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
