/*
 * Builds a video player on the given object when this component is created, and turns its loop
 * point signal into one of two events.
 */
#include "game/hub/utilities/switch_video_player.h"

using namespace engine;

namespace Corvel {

void SwitchVideoPlayer::OnComponentCreated()
{
    if (m_switchVideoCamera)
        m_switchVideoCamera->SetActive(false);

    auto& player = m_engineVideoPlayer->AddComponent<VideoPlayer>();
    player.m_PlayWhenEnabled = m_playOnCreate;
    player.m_WaitForFirstFrame = m_WaitForFirstFrame;
    player.m_TargetCamera = m_engineCamera;
    player.m_Clip = m_engineVideoClip;
    player.m_Looping = m_looping;
    // Subscribed before Play, so that no end of the film can go unheard.
    player.m_OnLoopPointReached.Subscribe(*this, &SwitchVideoPlayer::OnLoopPointReached);
    if (m_playOnCreate)
        player.Play();
}

void SwitchVideoPlayer::OnLoopPointReached()
{
    (m_looping ? m_onLoopPointReached : m_onEndOfStream).Invoke();
    // Comes after the event, so listeners still find the player's object active.
    if (m_disableOnFinish)
        m_engineVideoPlayer->SetActive(false);
}

} // namespace Corvel
