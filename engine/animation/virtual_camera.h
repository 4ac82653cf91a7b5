#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 40;
};

/// A shot that a `CameraBrain` may take. It keeps its own object on its targets every frame, whether or
/// not it is live, and starts there without lag whenever it is enabled.
class VirtualCamera : public BuiltInComponent {
public:
    /// The highest is live; among equals, the one enabled last.
    int m_Priority = 10;
    float m_FieldOfView = 40;

    /// Without a target the camera stays where it was put.
    Ref<Transform> m_Follow;
    Vector3 m_FollowOffset;
    /// Whether the offset turns with the target's heading, as for a chase, or keeps the world's axes.
    bool m_FollowsHeading = false;
    /// Seconds in which the camera makes up about two thirds of its lag.
    float m_FollowDamping = 0;

    /// Without a target the camera keeps its rotation.
    Ref<Transform> m_LookAt;
    Vector3 m_LookAtOffset;
    float m_LookAtDamping = 0;

    CameraShot Shot() const;

private:
    friend void StepCameraRigs();

    void OnEnabled() override;
    void OnDisabled() override;
    void Track(float a_Seconds);

    Vector3 m_AimPoint;
    bool m_HasTracked = false;
};

/// Gives its object, and the camera on it, the live virtual camera's shot, and blends when another
/// becomes live. While disabled it leaves both alone; once enabled it cuts to the live shot.
class CameraBrain : public BuiltInComponent {
public:
    /// Of game time; 0 cuts.
    float m_BlendSeconds = 2;
    Ease m_BlendEase = Ease::InOutSine;

    bool IsBlending() const { return m_Blend.has_value(); }

private:
    friend void StepCameraRigs();

    struct Blend {
        Ref<VirtualCamera> fromCamera; ///< None when the blend starts from a still shot.
        CameraShot from;
        float elapsed = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Direct(VirtualCamera& a_Live, float a_Seconds);

    Ref<VirtualCamera> m_Live;
    std::optional<CameraShot> m_LastShot;
    std::optional<Blend> m_Blend;
};

/// For the engine's loop: moves the virtual cameras, then the brains.
void StepCameraRigs();

} // namespace engine
