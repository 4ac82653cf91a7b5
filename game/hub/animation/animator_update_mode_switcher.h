#pragma once

#include "engine/animation/animator.h"

namespace Corvel {

/// Gives an animator another update mode when a callback list asks for it.
class AnimatorUpdateModeSwitcher : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::AnimatorUpdateMode m_NewUpdateMode = engine::AnimatorUpdateMode::Normal;

    void SwitchUpdateMode() { m_Animator->SetUpdateMode(m_NewUpdateMode); }
};

} // namespace Corvel
