#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;
};

/// What a state plays: one clip, nothing (the rest pose), or a blend of motions along a float parameter.
/// Blended clips run in step, each at the same fraction of its length. Nest blends for a second axis.
struct Motion {
    struct Child;

    Motion() = default;
    Motion(ClipPtr a_Clip);
    Motion(std::shared_ptr<AnimationClip> a_Clip);
    Motion(AnimationClip a_Clip);

    /// Thresholds ascend; beyond the first and the last the end child plays alone.
    static Motion Blend(std::string a_Parameter, std::vector<Child> a_Children);

    ClipPtr clip;
    std::string parameter;
    std::vector<Child> children;
};

struct Motion::Child {
    float threshold = 0;
    Motion motion;
};

/// A way out of a state, taken once all of its conditions hold. Taking it resets the triggers it tests.
struct AnimatorTransition {
    enum class Test { IsSet, IsClear, Above, Below };

    struct Condition {
        std::string parameter;
        Test test = Test::IsSet;
        float value = 0;
    };

    /// A bool is true, or a trigger is set.
    AnimatorTransition& When(std::string a_Parameter);
    AnimatorTransition& Unless(std::string a_Parameter);
    AnimatorTransition& WhenAbove(std::string a_Parameter, float a_Value);
    AnimatorTransition& WhenBelow(std::string a_Parameter, float a_Value);
    /// Not before the state has played this many cycles; 1 is the end of its clip.
    AnimatorTransition& After(float a_NormalisedTime);

    std::string target;
    float fadeSeconds = 0;
    float exitTime = 0;
    std::vector<Condition> conditions{};
};

struct AnimatorState {
    /// Transitions are tried in the order in which they were added.
    AnimatorTransition& To(std::string a_Target, float a_FadeSeconds);

    /// Each animator gets its own copy of `a_Behaviour`.
    template <std::derived_from<StateBehaviour> T> AnimatorState& AddBehaviour(T a_Behaviour)
    {
        behaviours.push_back([a_Behaviour] { return std::make_unique<T>(a_Behaviour); });
        return *this;
    }

    std::string name;
    Motion motion;
    float speed = 1;
    std::string speedParameter{}; ///< When named, this float multiplies `speed`.
    std::deque<AnimatorTransition> transitions{};
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours{};
};

/// One state machine. Its first state is the one it starts in.
struct AnimatorLayer {
    AnimatorState& AddState(std::string a_Name, Motion a_Motion = {});
    /// A transition from every other state; these are tried before the current state's own.
    AnimatorTransition& FromAnyStateTo(std::string a_Target, float a_FadeSeconds);

    /// Throws if there is no such state.
    AnimatorState& State(std::string_view a_Name);
    std::optional<size_t> IndexOf(std::string_view a_State) const;

    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;
};

/// Parameters and state machines, shared by any number of animators and not changed once in use.
/// The base layer poses the skeleton and moves the root; each further layer is added on top of it.
class AnimatorController {
public:
    void AddFloat(std::string a_Name, float a_Default = 0);
    void AddInt(std::string a_Name, int a_Default = 0);
    void AddBool(std::string a_Name, bool a_Default = false);
    void AddTrigger(std::string a_Name);

    AnimatorLayer& BaseLayer() { return m_Layers.front(); }
    AnimatorLayer& AddAdditiveLayer() { return m_Layers.emplace_back(); }

    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::deque<AnimatorLayer>& Layers() const { return m_Layers; }

    /// Every clip of every state, each once.
    std::vector<const AnimationClip*> Clips() const;

    /// Throws std::invalid_argument, naming it, for a state or parameter that is used but not declared.
    void Validate() const;

private:
    std::vector<AnimatorParameter> m_Parameters;
    std::deque<AnimatorLayer> m_Layers{1};
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine
