#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Keeps a wake's particle system at the mirrored, shrunken image of a moving object's position.
/// The wake's shader maps the particles back onto the sea.
class SetWakePosition : public engine::Component {
public:
    engine::Ref<engine::Transform> objectToParticleTransform;
    float worldSpaceScale = 1;

private:
    void OnFrame() override;
};

} // namespace Corvel
