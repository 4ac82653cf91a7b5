#pragma once

#include "engine/core/event.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

class Camera;
class Texture;
class TheoraDecoder;

/// Shows a silent film on a camera's near plane, as large as fits, in game time. Disabling it stops it.
class VideoPlayer : public BuiltInComponent {
public:
    /// What the next `Play` plays.
    std::shared_ptr<const VideoClip> m_Clip;
    Ref<Camera> m_TargetCamera;
    bool m_Looping = false;

    /// Plays `m_Clip` whenever the player is enabled.
    bool m_PlayWhenEnabled = false;

    /// The film's time stands until its first picture has had a frame, so that a slow start skips nothing.
    bool m_WaitForFirstFrame = true;

    /// Raised at the film's end, and so at every loop.
    Event<> m_OnLoopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the beginning. A missing or unreadable clip is a logged error.
    void Play();

    /// Takes the picture away too, which the film's end does not.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override;

    /// Goes to the first picture; false when there is none.
    bool Rewind();

    /// Answers whether the film's end was passed.
    bool Advance(float a_Seconds);
    void TakePicture();
    void FitToCamera();

    std::shared_ptr<const VideoClip> m_PlayingClip;
    std::unique_ptr<TheoraDecoder> m_Decoder;
    std::shared_ptr<Texture> m_Picture;
    Ref<SceneObject> m_Screen;
    double m_TimeInPicture = 0;
    bool m_IsPlaying = false;
    bool m_IsWaiting = false;
};

} // namespace engine
