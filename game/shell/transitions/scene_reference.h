#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Names a scene for other components to go to.
class SceneReference : public engine::Component {
public:
    SceneReference() = default;
    explicit SceneReference(std::string a_SceneName) : m_SceneName(std::move(a_SceneName)) {}

    std::string m_SceneName;

    /// The scene's name, not the object's.
    const std::string& Name() const { return m_SceneName; }

    /// For an authoring tool, which then fills the name in afresh. The game never calls it.
    void OnValidate() { m_SceneName.clear(); }
};

} // namespace Corvel
