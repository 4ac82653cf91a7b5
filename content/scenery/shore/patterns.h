#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace content {

/// The textures of the sky and the sea. All but the sun and the moon repeat without a seam.
struct Patterns {
    std::shared_ptr<engine::Texture> swell, ripples, wisps, cloudShadows, caustics, sun, moon;

    /// Painted once a run.
    static const Patterns& Get();

    Patterns();
};

} // namespace content
