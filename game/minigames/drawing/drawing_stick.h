#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace Corvel {

class DrawingBeach;
class DrawingLine;

/// Moves over the beach by pointer or by axes, and leaves a line for as long as it is pressed into the sand.
class DrawingStick : public engine::Component {
public:
    engine::Template m_LineTemplate; ///< Its root carries a `DrawingLine`, and has "Line" in its name.
    engine::Ref<DrawingBeach> m_Beach;
    engine::Ref<engine::Camera> m_RenderCamera;
    float m_SqrDistanceBetweenPositions = 0; ///< The least distance between points; despite its name, not squared.
    float m_SecondsBetweenPositions = 0;
    float m_MaxXDistanceFromCentre = 0;
    float m_MaxZDistanceFromCentre = 0;
    float m_ControllerSensitivity = 0; ///< World units a second.
    float m_IntoOutOfSandSpeed = 0;
    float m_StickInSandHeight = 0;                 ///< The model's, in the world.
    engine::Ref<engine::SceneObject> m_StickModel; ///< Rests at the height that it is created at.
    engine::Ref<engine::ParticleSystem> m_DrawingParticles;
    float m_RateOverDistance = 0;

    bool IsInSand() const { return m_InSand; }

    static bool GetDrawButtonDown();
    static bool GetDrawButtonUp();
    static bool GetDrawButton();

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void UpdatePositionOnPlane();
    void UpdateStickUpDown();
    void StartLine();
    void ExtendLine();
    void EndLine();

    float m_TimeSinceLastPosition = 0;
    engine::Ref<DrawingLine> m_CurrentDrawingLine;
    int m_LastSortingOrder = 0;
    bool m_InSand = false;
    float m_StickDefaultHeight = 0;
    bool m_UsingMouse = false;
    bool m_MustUpdateParticles = false;
};

} // namespace Corvel
