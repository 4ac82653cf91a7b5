#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace Corvel {

/// While enabled, has the shaders tint and fog whatever lies below its own height, and play caustics on it.
class UnderwaterController : public engine::Component {
public:
    engine::Ref<engine::Transform> lightsource; ///< The caustics are projected along its forward axis.
    std::shared_ptr<engine::Texture> causticTexture;
    std::shared_ptr<engine::Texture> normalTexture;
    float causticIntensity = 4;
    float causticScale = 1;
    engine::Vector2 causticSpeed{0.1f, 0.1f};
    engine::Color underwaterTint = engine::Color::WHITE;
    engine::Color underwaterFogColor{0, 0, 1, 1};
    float underwaterFogDistance = 20;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnComponentDestroyed() override;
};

} // namespace Corvel
