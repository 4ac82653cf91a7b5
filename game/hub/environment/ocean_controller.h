#pragma once

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace Corvel {

/// Publishes the ocean's look to the shaders, once, when it is created.
class OceanController : public engine::Component {
public:
    float oceanSpeed = 1;
    engine::Vector3 oceanScale{100, 1, 100}; ///< One tile's size in x and z, and the waves' height in y.
    float normalIntensity = 1;
    std::shared_ptr<engine::Texture> worldNormalHeightMap;

    /// Despite its name, the `oceanScale` that was published last; zero before any was.
    static engine::Vector3 oceanSpeedStatic();

private:
    void OnComponentCreated() override;
};

} // namespace Corvel
