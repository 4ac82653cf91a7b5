#pragma once

#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace Corvel {

/// Fades the raw image on its object in as a target sinks below the water (y = 0).
class WaterFog : public engine::Component {
public:
    float m_MaxFogDepth = 0; ///< Where the image is opaque.
    engine::Ref<engine::Transform> m_Target;

private:
    void OnComponentCreated() override;
    void OnFrame() override;

    engine::Ref<engine::RawImage> m_Fog;
};

} // namespace Corvel
