#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace Corvel {

/// Splits the screen between two cameras where the water (y = 0) crosses the near plane, and gives each
/// its share of one projection, so that the halves join. The rig must look along +z.
class WaterCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> m_ReferenceCamera; ///< Has the whole view; it need not be enabled.
    engine::Ref<engine::Camera> m_SurfaceCamera;
    engine::Ref<engine::Camera> m_UnderwaterCamera;
    engine::Ref<engine::Text> m_DebugText;

    /// Half the height of the whole view on the near plane.
    static constexpr float HALF_HEIGHT = 0.18f;

private:
    void OnLateFrame() override;
};

} // namespace Corvel
