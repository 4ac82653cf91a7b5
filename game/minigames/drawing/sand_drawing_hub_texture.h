#pragma once

#include "engine/render/renderer.h"

namespace engine {
class Texture;
}

namespace Corvel {

/// Shows the player's last drawing on the renderer beside it, which earns `ARTIST`.
class SandDrawingHubTexture : public engine::Component {
public:
    /// Shown while there is no drawing. With neither, the object is switched off.
    std::shared_ptr<engine::Texture> m_DefaultTexture;

private:
    void OnComponentCreated() override;

    engine::Ref<engine::Renderer> m_Renderer;
};

} // namespace Corvel
