#pragma once

#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string_view name;
    float normalisedTime = 0; ///< Cycles played since the state was entered.
};

/// Code attached to a state. Every animator has its own copy of each behaviour of its controller.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// Called as the cross-fade into the state begins, after the previous state's exit.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*a_Layer*/) {}
    /// Called as the cross-fade out of the state begins.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*a_Layer*/) {}
};

} // namespace engine
