/*
 * Plays a clip by decoding it into a texture that hangs on a quad before the camera. Play opens
 * the decoder and takes the first picture, and OnLateFrame then fits the quad and moves the film
 * on by the frame's time. Advance decodes as many pictures as that time covers but copies just the
 * last one. When a film ends without looping, the decoder and texture stay, so its last picture
 * remains until Stop.
 */
#include "engine/media/video_player.h"

#include "engine/core/time.h"
#include "engine/media/internal/theora_decoder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr RenderState OVER_EVERYTHING{.queue = TRANSPARENT_QUEUE + 1000, .depthTest = false};

} // namespace

// Defined here, where TheoraDecoder is a complete type, as the unique_ptr to it requires.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnabled()
{
    if (m_PlayWhenEnabled)
        Play();
}

void VideoPlayer::Play()
{
    Stop();
    // The decoder reads the clip's bytes in place, so this reference keeps them alive. It also
    // lets a loop repeat the same film after m_Clip has been changed.
    m_PlayingClip = m_Clip;
    if (!m_Clip || !Rewind()) {
        Log::Error(fmt::format("The video clip \"{}\" cannot be played.", m_Clip ? m_Clip->name : ""), this);
        return;
    }
    m_Picture = std::make_shared<Texture>(m_Decoder->Width(), m_Decoder->Height());
    TakePicture();
    m_TimeInPicture = 0;
    m_IsPlaying = true;
    m_IsWaiting = m_WaitForFirstFrame;
}

void VideoPlayer::Stop()
{
    m_IsPlaying = false;
    m_Decoder.reset();
    m_Picture.reset();
    if (m_Screen)
        Destroy(*std::exchange(m_Screen, nullptr));
}

bool VideoPlayer::Rewind()
{
    m_Decoder = std::make_unique<TheoraDecoder>(m_PlayingClip->bytes);
    return m_Decoder->IsValid() && m_Decoder->DecodeNext();
}

void VideoPlayer::OnLateFrame()
{
    if (m_Picture && m_TargetCamera)
        FitToCamera();
    // The event comes last, so a handler may call Stop or Play.
    if (m_IsPlaying && !std::exchange(m_IsWaiting, false) && Advance(Time::Delta()))
        m_OnLoopPointReached.Invoke();
}

bool VideoPlayer::Advance(float a_Seconds)
{
    m_TimeInPicture += a_Seconds;
    if (m_TimeInPicture < m_Decoder->FrameDuration())
        return false;

    bool ended = false;
    // With pictures of 0.04 s, 0.03 s gone and a frame of 0.06 s, two pictures pass and 0.01 s is
    // carried over. Skipped ones are decoded too, since later pictures build on them. The loop
    // stops at the end, so one call reports it at most once.
    while (!ended && m_TimeInPicture >= m_Decoder->FrameDuration()) {
        m_TimeInPicture -= m_Decoder->FrameDuration();
        ended = !m_Decoder->DecodeNext();
    }
    if (ended)
        m_IsPlaying = m_Looping && Rewind();
    TakePicture();
    return ended;
}

void VideoPlayer::TakePicture()
{
    std::ranges::copy(m_Decoder->Picture(), m_Picture->Bytes().begin());
    m_Picture->Apply();
}

void VideoPlayer::FitToCamera()
{
    const Camera& camera = *m_TargetCamera;
    if (!m_Screen) {
        const auto material = Material::Create("unlit", OVER_EVERYTHING);
        material->SetMainTexture(m_Picture);
        m_Screen = camera.GetObject().AddChild("Video");
        m_Screen->AddComponent<MeshRenderer>(MakeQuadMesh(), material).m_CastsShadows = false;
    }

    // Just behind the plane, which would otherwise clip it.
    const float distance = camera.m_NearClipPlane * 1.01f;
    const Vector3 corner = camera.GetTransform().InverseTransformPoint(camera.ViewportToWorldPoint({1, 1, distance}));
    const float aspect = float(m_Picture->Width()) / m_Picture->Height();
    // The corner holds half the view's width and height. For (1.6, 0.9) and a 4:3 film, the
    // smaller of 0.9 and 1.2 gives a height of 1.8 and a width of 2.4.
    const float height = 2 * std::min(corner.y, corner.x / aspect);
    m_Screen->GetTransform().SetLocalPosition({0, 0, corner.z});
    m_Screen->GetTransform().SetLocalScale({height * aspect, height, 1});
}

} // namespace engine
