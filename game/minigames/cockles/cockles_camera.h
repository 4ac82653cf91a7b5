#pragma once

#include "engine/render/camera.h"

namespace Corvel {

/// Pans the view over the cockle bed: the ground follows a drag, and the view follows a stick.
class CocklesCamera : public engine::Component {
public:
    float m_MouseSensitivity = 0; ///< World units a pixel.
    float m_TouchSensitivity = 0;
    float m_GamepadSensitivity = 0; ///< World units a second.
    float m_MouseMoveThreshold = 0; ///< Pixels that a drag must pass before it pans.
    float m_TouchMoveThreshold = 0;
    float m_MaxXAxisMovement = 0; ///< To either side of the world's origin.
    float m_MaxZAxisMovement = 0;

    /// The three movements, without the bounds.
    void Move();

    void CalculateMouseMovement();
    void CalculateTouchMovement();
    void CalculateGamepadMovement();
    void LimitPositionToBounds();

private:
    void OnComponentCreated() override { m_Camera = RequireComponent<engine::Camera>(); }
    void OnFrame() override;
    void BeginDrag();
    void FollowDrag(engine::Vector2 a_Drag, float a_Threshold, float a_Sensitivity);

    engine::Ref<engine::Camera> m_Camera;
    engine::Vector3 m_CameraStartPosition;
    engine::Vector2 m_MouseStartPosition;
    engine::Vector2 m_TouchStartPosition;
    bool m_CrossedTreshold = false;
    bool m_IsPanning = false;
};

} // namespace Corvel
