#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// On a part of a compound object, such as a collider: names the object as a whole.
class RootObjectReference : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Value;

    engine::Ref<engine::SceneObject> Value() const { return m_Value; }
};

} // namespace Corvel
