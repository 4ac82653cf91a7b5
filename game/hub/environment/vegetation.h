#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Tells the shaders, each time it is enabled, that the wind blows along its object's forward axis.
class WindController : public engine::Component {
public:
    float windStrength = 1;
    float windSpeed = 1;

    /// Tells them again, for a wind that has been turned or has changed while it blows.
    void Apply();

private:
    void OnEnabled() override { Apply(); }
};

/// Tells the shaders where the characters are, so that grass can bend away from them.
class CharacterVertexOffset : public engine::Component {
public:
    float Radius = 1;
    std::vector<engine::Ref<engine::Transform>> characterTransforms;
    int maxCharacters = 2; ///< The length of the published array; further characters are left out.

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<engine::Vector4> positionVectors;
};

} // namespace Corvel
