/*
 * Moves the enabled virtual cameras once a frame, picks the one to show and has the enabled brains
 * copy or blend its shot onto their own objects. StepCameraRigs tracks all the cameras before it
 * directs a brain, so a blend between two of them sees where both stand in this frame.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/animation/internal/active_list.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

CameraShot Mix(const CameraShot& a_From, const CameraShot& a_To, float a_T)
{
    // Angle by angle, because the shortest turn between two level views tilts the horizon on the way.
    const Vector3 from = a_From.rotation.EulerAngles();
    const Vector3 to = a_To.rotation.EulerAngles();
    return {Lerp(a_From.position, a_To.position, a_T),
            Quaternion::Euler(LerpAngle(from.x, to.x, a_T), LerpAngle(from.y, to.y, a_T), LerpAngle(from.z, to.z, a_T)),
            Lerp(a_From.fieldOfView, a_To.fieldOfView, a_T)};
}

} // namespace

CameraShot VirtualCamera::Shot() const { return {GetTransform().Position(), GetTransform().Rotation(), m_FieldOfView}; }

void VirtualCamera::OnEnabled()
{
    m_HasTracked = false;
    Service<ActiveList<VirtualCamera>>().Add(*this);
}

void VirtualCamera::OnDisabled() { Service<ActiveList<VirtualCamera>>().Remove(*this); }

void VirtualCamera::Track(float a_Seconds)
{
    // A factor of 1 on the first step after enabling puts the camera straight on its targets;
    // later steps are damped.
    const auto catchUp = [&](float a_Damping) { return m_HasTracked ? DampFactor(a_Damping, a_Seconds) : 1; };
    Transform& transform = GetTransform();
    if (m_Follow) {
        // The heading is flattened, so a target that looks up or down does not tilt the offset
        // with it.
        const Quaternion axes =
            m_FollowsHeading ? Quaternion::LookRotation(m_Follow->Forward().WithY(0)) : Quaternion::IDENTITY;
        const Vector3 station = m_Follow->Position() + axes * m_FollowOffset;
        transform.SetPosition(Lerp(transform.Position(), station, catchUp(m_FollowDamping)));
    }
    // Comes after the move, because LookAt turns the camera from where it now stands.
    if (m_LookAt) {
        m_AimPoint = Lerp(m_AimPoint, m_LookAt->Position() + m_LookAtOffset, catchUp(m_LookAtDamping));
        transform.LookAt(m_AimPoint);
    }
    m_HasTracked = true;
}

void CameraBrain::OnEnabled() { Service<ActiveList<CameraBrain>>().Add(*this); }

void CameraBrain::OnDisabled()
{
    Service<ActiveList<CameraBrain>>().Remove(*this);
    m_Live = nullptr;
    // Without a last shot the next Direct starts no blend, so the brain cuts.
    m_LastShot.reset();
    m_Blend.reset();
}

void CameraBrain::Direct(VirtualCamera& a_Live, float a_Seconds)
{
    // An interrupted blend goes on from the picture on the screen, so the view never jumps.
    if (m_LastShot && m_Live.Get() != &a_Live)
        m_Blend = Blend{IsBlending() ? nullptr : m_Live.Get(), *m_LastShot};
    m_Live = a_Live;

    CameraShot shot = a_Live.Shot();
    // With m_BlendSeconds at 0 this ends the blend in the frame that starts it, before the
    // division below.
    if (m_Blend && (m_Blend->elapsed += a_Seconds) >= m_BlendSeconds)
        m_Blend.reset();
    if (m_Blend) {
        // An outgoing camera that still exists is read anew each frame; once it is destroyed, its
        // last shot stays.
        if (m_Blend->fromCamera)
            m_Blend->from = m_Blend->fromCamera->Shot();
        shot = Mix(m_Blend->from, shot, Eased(m_BlendEase, m_Blend->elapsed / m_BlendSeconds));
    }

    m_LastShot = shot;
    GetTransform().SetPositionAndRotation(shot.position, shot.rotation);
    if (Camera* camera = GetComponent<Camera>())
        camera->m_FieldOfView = shot.fieldOfView;
}

void StepCameraRigs()
{
    VirtualCamera* live = nullptr;
    Service<ActiveList<VirtualCamera>>().ForEach([&live](VirtualCamera& a_Camera) {
        a_Camera.Track(Time::Delta());
        if (!live || a_Camera.m_Priority >= live->m_Priority)
            live = &a_Camera;
    });
    // With no virtual camera enabled the brains stand still, and so does a running blend.
    if (live)
        Service<ActiveList<CameraBrain>>().ForEach(
            [live](CameraBrain& a_Brain) { a_Brain.Direct(*live, Time::Delta()); });
}

} // namespace engine
