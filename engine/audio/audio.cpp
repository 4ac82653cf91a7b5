/*
 * Runs the sound from one AudioState per run, which holds the enabled sources, the device and the
 * count of holds. Update advances each playing source by real time and then lets the device clean
 * up; a source keeps time even when the device is null. The speakers are opened by the first
 * Update that finds a source playing, unless UseLoopback has put its device there before.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/internal/audio_state.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {

namespace {

void OpenSpeakers(AudioState& a_State)
{
    // Set before the attempt, so a headless run or a failed opening is not tried again every
    // frame.
    a_State.hasChosenDevice = true;
    if (Application::IsHeadless())
        return;
    a_State.device = SoundDevice::OpenSpeakers();
    if (!a_State.device)
        Log::Warning("No sound device could be opened, so the game runs without sound.");
}

} // namespace

void Audio::UseLoopback(bool a_MakesClipsAside)
{
    auto& state = Service<AudioState>();
    if (state.device)
        throw std::logic_error("The sound device has already been chosen.");
    state.device = SoundDevice::OpenLoopback(LOOPBACK_RATE, a_MakesClipsAside);
    if (!state.device)
        throw std::runtime_error("The loopback sound device could not be opened.");
    state.hasChosenDevice = state.isLoopback = true;
}

std::vector<float> Audio::RenderLoopback(float a_Seconds)
{
    auto& state = Service<AudioState>();
    if (!state.isLoopback)
        throw std::logic_error("The run does not use the loopback sound device.");
    // Half a second is 22050 frames, so 44100 floats.
    std::vector<float> samples(2 * std::size_t(std::lround(a_Seconds * LOOPBACK_RATE)));
    state.device->Render(samples);
    return samples;
}

// A count lets holds overlap: waiting sounds begin when the last one is gone.
Audio::Hold::Hold() { ++Service<AudioState>().holds; }

Audio::Hold::~Hold()
{
    // The run may have ended first.
    if (auto* state = FindService<AudioState>())
        --state->holds;
}

bool Audio::IsHolding()
{
    const auto* state = FindService<AudioState>();
    return state && state->holds > 0;
}

bool Audio::IsPreparing()
{
    auto* state = FindService<AudioState>();
    if (!state || !state->device)
        return false;
    // The search stops at the first clip that is not ready, so one call sets at most one clip
    // going on another thread.
    return std::ranges::any_of(state->sources, [state](const AudioSource* a_Source) {
        return std::ranges::any_of(a_Source->m_Playbacks, [state](const AudioSource::Playback& a_Playback) {
            return !a_Playback.hasBegun && !state->device->Prepare(a_Playback.clip);
        });
    });
}

Event<const AudioSource&, const AudioClip&>& Audio::OnClipPlayed() { return Service<AudioState>().onClipPlayed; }

std::size_t Audio::LiveCount() { return Service<AudioState>().sources.size(); }

void Audio::Update()
{
    auto* state = FindService<AudioState>();
    if (!state)
        return;
    for (AudioSource* source : state->sources) {
        if (!source->IsPlaying())
            continue;
        if (!state->hasChosenDevice)
            OpenSpeakers(*state);

        // The first play of a generated clip runs the content's code.
        Guarded(source, [source] { source->Advance(Time::UnscaledDelta()); });
    }
    // Runs with no source playing too, since abandoned voices may still sound and clips may still
    // be in the making.
    if (state->device)
        state->device->Collect();
}

} // namespace engine
