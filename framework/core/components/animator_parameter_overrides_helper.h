#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace QNT {

struct AnimatorParameterOverride {
    enum class Type { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    std::string name;
    /// Which of the values below counts.
    Type type{};
    bool boolValue = false;
    /// False resets the trigger.
    bool triggerValue = false;
    float floatValue = 0;
    int intValue = 0;
};

/// Gives the animator beside it, if there is one, its first parameter values.
class AnimatorParameterOverridesHelper : public engine::Component {
public:
    std::vector<AnimatorParameterOverride> m_Parameters;

private:
    void OnComponentCreated() override;

    engine::Ref<engine::Animator> m_Animator;
};

} // namespace QNT
