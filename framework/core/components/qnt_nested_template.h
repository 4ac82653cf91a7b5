#pragma once

#include "engine/core/guid.h"
#include "engine/scene/component.h"

namespace QNT {

/// Places one of its templates, chosen at random, as its only child. Any other child is reported and destroyed.
class QNTNestedTemplate : public engine::Component {
public:
    float m_SpawnChance = 1;
    std::vector<engine::Template> m_Templates;
    /// The id of its layer in `QNTNestedTemplateHelper`.
    std::string m_Guid = engine::Guid().ToString();

    /// No template when the list is empty or the chance fails.
    engine::Template ChooseRandomTemplate() const;

private:
    void OnComponentCreated() override;
    void OnStart() override;

    engine::Ref<engine::SceneObject> m_Instance;
};

} // namespace QNT
