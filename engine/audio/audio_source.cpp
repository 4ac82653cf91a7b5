#include "engine/audio/audio_source.h"

#include "engine/audio/internal/audio_state.h"

namespace engine {

namespace {

constexpr float MIN_PITCH = 0.01f, MAX_PITCH = 4;
constexpr float MIN_CUTOFF = 10;

/// Also turns a number that is not one into the lower limit.
float Limit(float a_Value, float a_Min, float a_Max) { return std::min(std::max(a_Min, a_Value), a_Max); }

} // namespace

void AudioSource::Play(float a_StartTime)
{
    StopPlaybacks(false);
    if (m_Clip)
        Begin({.clip = m_Clip, .time = Limit(a_StartTime, 0, m_Clip->Length())});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> a_Clip, float a_VolumeScale)
{
    if (a_Clip)
        Begin({.clip = std::move(a_Clip), .volumeScale = a_VolumeScale, .isOneShot = true});
}

void AudioSource::Stop() { StopPlaybacks(true); }

float AudioSource::PlaybackTime() const
{
    const auto playback = std::ranges::find(m_Playbacks, false, &Playback::isOneShot);
    return playback == m_Playbacks.end() ? 0 : float(playback->time);
}

void AudioSource::OnEnabled()
{
    Service<AudioState>().sources.push_back(this);
    if (m_PlayWhenEnabled)
        Play();
}

void AudioSource::OnDisabled()
{
    Stop();
    std::erase(Service<AudioState>().sources, this);
}

void AudioSource::Begin(Playback a_Playback)
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("An audio source that is not active cannot play.", this);
        return;
    }
    if (a_Playback.clip->Length() <= 0)
        return;
    Service<AudioState>().onClipPlayed.InvokeGuarded(*this, *a_Playback.clip);
    m_Playbacks.push_back(std::move(a_Playback));
}

void AudioSource::StopPlaybacks(bool a_OneShotsToo)
{
    std::erase_if(m_Playbacks, [=](const Playback& a_Playback) {
        const bool stops = a_OneShotsToo || !a_Playback.isOneShot;
        if (stops && a_Playback.voice != 0)
            Service<AudioState>().device->Stop(a_Playback.voice);
        return stops;
    });
}

void AudioSource::Advance(float a_Seconds)
{
    const AudioState& state = Service<AudioState>();
    SoundDevice* device = state.device.get();
    const auto* filter = device ? GetComponent<AudioLowPassFilter>() : nullptr;
    const float cutoff = filter && filter->IsEnabled() ? std::max(MIN_CUTOFF, filter->m_CutoffFrequency) : 0;

    std::erase_if(m_Playbacks, [&](Playback& a_Playback) {
        // A sound keeps time with what it goes with, and takes up its clip where it would have been by then; a loop
        // waits for its clip, so that a tune is heard from its beginning.
        const bool loops = m_Loop && !a_Playback.isOneShot;
        if (!a_Playback.hasBegun && (state.holds > 0 || (device && loops && !device->Prepare(a_Playback.clip)))) {
            if (device)
                device->Prepare(a_Playback.clip);
            return false;
        }

        const bool hadBegun = std::exchange(a_Playback.hasBegun, true);
        if (hadBegun)
            a_Playback.heard += a_Seconds;
        const float rise =
            a_Playback.isOneShot || m_FadeInTime <= 0 ? 1 : std::min(1.0f, a_Playback.heard / m_FadeInTime);
        const SoundDevice::VoiceSettings settings{.gain = Limit(m_Volume * a_Playback.volumeScale * rise, 0, 1),
                                                  .pitch = Limit(m_Pitch, MIN_PITCH, MAX_PITCH),
                                                  .loop = loops,
                                                  .lowPassCutoff = cutoff};

        // A voice starts only here, at the end of the frame, so it is never heard at a volume that was about to change.
        if (hadBegun)
            a_Playback.time += a_Seconds * settings.pitch;
        if (settings.loop)
            a_Playback.time = std::fmod(a_Playback.time, double(a_Playback.clip->Length()));
        const bool ended = a_Playback.time >= a_Playback.clip->Length();

        if (device && ended)
            device->Abandon(a_Playback.voice);
        else if (device && hadBegun)
            device->Apply(a_Playback.voice, settings);
        else if (device)
            a_Playback.voice = device->Start(a_Playback.clip, float(a_Playback.time), settings);
        return ended;
    });
}

} // namespace engine
