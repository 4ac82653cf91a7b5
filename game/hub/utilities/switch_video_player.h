#pragma once

#include "engine/media/video_player.h"

namespace Corvel {

/// Sets a video player up on a camera's near plane, and reports the film's end.
class SwitchVideoPlayer : public engine::Component {
public:
    engine::Ref<engine::Camera> m_engineCamera;

    /// Receives the player.
    engine::Ref<engine::SceneObject> m_engineVideoPlayer;
    std::shared_ptr<const engine::VideoClip> m_engineVideoClip;

    /// Belongs to a platform with a player of its own, and is switched off here.
    engine::Ref<engine::SceneObject> m_switchVideoCamera;
    bool m_playOnCreate = false;
    bool m_WaitForFirstFrame = false;
    bool m_disableOnFinish = false;
    bool m_looping = false;

    /// The first for a film that does not loop, the second for one that does.
    engine::Event<> m_onEndOfStream;
    engine::Event<> m_onLoopPointReached;

    // Only carried, for that platform.
    std::string m_switchVideoName;
    engine::Ref<engine::SceneObject> m_renderQuad;
    engine::Ref<engine::SceneObject> debug_lumaObject;
    engine::Ref<engine::SceneObject> debug_chromaObject;
    engine::Event<> m_onVideoCreate;
    engine::Event<> m_onFirstFrameReady;
    std::string switchVideoPath;

private:
    void OnComponentCreated() override;
    void OnLoopPointReached();
};

} // namespace Corvel
