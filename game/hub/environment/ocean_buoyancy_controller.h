#pragma once

#include "engine/render/camera.h"

namespace engine {
class Texture;
}

namespace Corvel {

/// Floats objects on the waves. It sits beside a camera that draws one tile of the ocean, with the tilt
/// about x in red, the tilt about z in blue and the height in alpha, and reads that picture back.
class OceanBuoyancyController : public engine::Component, public engine::IAfterRender {
public:
    /// One floating transform, on its way to where the waves last wanted it. Poses are local.
    class BuoyantObject {
    public:
        explicit BuoyantObject(engine::Transform& a_Transform);

        /// Does nothing while no ocean scale has been published.
        void Retarget(const engine::Texture& a_Ocean, float a_AngleStrength);
        void Move(float a_MaxDistance, float a_MaxDegrees);

    private:
        engine::Ref<engine::Transform> m_Transform;
        engine::Vector3 m_StartingPosition;
        engine::Vector3 m_TargetPosition;
        engine::Quaternion m_StartingRotation;
        engine::Quaternion m_TargetRotation;
    };

    bool UseBuoyance = false;
    float buoyanceAngleStrength = 5; ///< Degrees for each unit of red or blue, times the ocean's height scale.
    std::vector<engine::Ref<engine::Transform>> buoyantObjects;
    float updateInterval = 1; ///< Seconds between new targets.
    float maxYMovementPerSecond = 1;
    float maxRotationChangePerSecond = 5;

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnAfterRender(engine::Camera& a_Camera) override;
    void OnDisabled() override;
    void ApplyBuoyancyProperties();

    engine::Ref<engine::Camera> oceanRenderTextureCamera;
    std::shared_ptr<engine::RenderTexture> oceanRenderTexture;
    std::shared_ptr<engine::Texture> oceanTexture;
    float prevTime = 0;
    bool updateObjects = false;
    std::vector<BuoyantObject> updateableBuoyantObjects;
};

} // namespace Corvel
