/*
 * Builds up the description of an animator's state machines from chained calls, then checks it as
 * a whole. Each adding call appends an element and hands back a reference to it, so that
 * conditions, transitions and behaviours can be attached in the same expression. States and
 * parameters are referred to by plain strings, and nothing looks a name up while it is being
 * added. A transition may therefore target a state that is added later, and a wrong name shows
 * only when the finished controller is validated.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Visits a blend before its children, depth first, so nested blends are reached at any depth. The
// visitor receives references into the motion tree itself, not copies.
void VisitMotions(const Motion& a_Motion, const std::function<void(const Motion&)>& a_Visit)
{
    a_Visit(a_Motion);
    for (const Motion::Child& child : a_Motion.children)
        VisitMotions(child.motion, a_Visit);
}

// Appends, so repeated calls on a transition add up: When("a").Unless("b") stores two conditions.
// Returning the same transition is what lets the calls chain.
AnimatorTransition& Require(AnimatorTransition& a_Transition, AnimatorTransition::Condition a_Condition)
{
    a_Transition.conditions.push_back(std::move(a_Condition));
    return a_Transition;
}

[[noreturn]] void ThrowUndeclared(std::string_view a_Kind, std::string_view a_Name)
{
    throw std::invalid_argument(fmt::format("The animator controller has no {} [{}].", a_Kind, a_Name));
}

} // namespace

Motion::Motion(ClipPtr a_Clip) : clip(std::move(a_Clip)) {}
Motion::Motion(std::shared_ptr<AnimationClip> a_Clip) : clip(std::move(a_Clip)) {}
Motion::Motion(AnimationClip a_Clip) : clip(std::make_shared<AnimationClip>(std::move(a_Clip))) {}

// Keeps the children in the order given, without sorting them, so the caller must list the
// thresholds in ascending order. The clip stays null in a blend.
Motion Motion::Blend(std::string a_Parameter, std::vector<Child> a_Children)
{
    Motion blend;
    blend.parameter = std::move(a_Parameter);
    blend.children = std::move(a_Children);
    return blend;
}

AnimatorTransition& AnimatorTransition::When(std::string a_Parameter)
{
    return Require(*this, {std::move(a_Parameter), Test::IsSet});
}

AnimatorTransition& AnimatorTransition::Unless(std::string a_Parameter)
{
    return Require(*this, {std::move(a_Parameter), Test::IsClear});
}

AnimatorTransition& AnimatorTransition::WhenAbove(std::string a_Parameter, float a_Value)
{
    return Require(*this, {std::move(a_Parameter), Test::Above, a_Value});
}

AnimatorTransition& AnimatorTransition::WhenBelow(std::string a_Parameter, float a_Value)
{
    return Require(*this, {std::move(a_Parameter), Test::Below, a_Value});
}

// Replaces the exit time instead of adding a condition: After(0.5) followed by After(1) leaves 1.
AnimatorTransition& AnimatorTransition::After(float a_NormalisedTime)
{
    exitTime = a_NormalisedTime;
    return *this;
}

// The reference stays good while further transitions are added, because a deque does not move its
// elements when it grows at the end. A vector would break callers that keep it.
AnimatorTransition& AnimatorState::To(std::string a_Target, float a_FadeSeconds)
{
    return transitions.emplace_back(AnimatorTransition{std::move(a_Target), a_FadeSeconds});
}

AnimatorState& AnimatorLayer::AddState(std::string a_Name, Motion a_Motion)
{
    return states.emplace_back(AnimatorState{std::move(a_Name), std::move(a_Motion)});
}

AnimatorTransition& AnimatorLayer::FromAnyStateTo(std::string a_Target, float a_FadeSeconds)
{
    return anyStateTransitions.emplace_back(AnimatorTransition{std::move(a_Target), a_FadeSeconds});
}

AnimatorState& AnimatorLayer::State(std::string_view a_Name)
{
    const std::optional<size_t> index = IndexOf(a_Name);
    if (!index)
        ThrowUndeclared("state", a_Name);
    return states[*index];
}

// Returns the position of the first state with that name, so a later state with the same name
// cannot be reached through it.
std::optional<size_t> AnimatorLayer::IndexOf(std::string_view a_State) const
{
    const auto found = std::ranges::find(states, a_State, &AnimatorState::name);
    if (found == states.end())
        return std::nullopt;
    return static_cast<size_t>(found - states.begin());
}

void AnimatorController::AddFloat(std::string a_Name, float a_Default)
{
    m_Parameters.push_back({std::move(a_Name), AnimatorParameterType::Float, a_Default});
}

void AnimatorController::AddInt(std::string a_Name, int a_Default)
{
    // Defaults of every type share one float field, which holds whole numbers exactly up to
    // 16,777,216 either side of zero.
    m_Parameters.push_back({std::move(a_Name), AnimatorParameterType::Int, static_cast<float>(a_Default)});
}

void AnimatorController::AddBool(std::string a_Name, bool a_Default)
{
    m_Parameters.push_back({std::move(a_Name), AnimatorParameterType::Bool, a_Default ? 1.0f : 0.0f});
}

void AnimatorController::AddTrigger(std::string a_Name)
{
    // The default value is left at 0, so a trigger starts out clear.
    m_Parameters.push_back({std::move(a_Name), AnimatorParameterType::Trigger});
}

std::vector<const AnimationClip*> AnimatorController::Clips() const
{
    std::vector<const AnimationClip*> clips;
    const auto collect = [&clips](const Motion& a_Motion) {
        // Compares clips by address: a clip shared by two states is listed once, while two
        // separate clips with equal contents are both listed. The pointers are borrowed and last
        // only as long as something still owns the clips.
        if (a_Motion.clip && std::ranges::find(clips, a_Motion.clip.get()) == clips.end())
            clips.push_back(a_Motion.clip.get());
    };
    for (const AnimatorLayer& layer : m_Layers)
        for (const AnimatorState& state : layer.states)
            VisitMotions(state.motion, collect);
    return clips;
}

void AnimatorController::Validate() const
{
    const auto checkParameter = [this](const std::string& a_Name) {
        // An empty name passes, because a motion that is not a blend and a state without a speed
        // parameter both leave theirs empty.
        if (!a_Name.empty() && std::ranges::find(m_Parameters, a_Name, &AnimatorParameter::name) == m_Parameters.end())
            ThrowUndeclared("parameter", a_Name);
    };
    for (const AnimatorLayer& layer : m_Layers) {
        const auto checkTransition = [&](const AnimatorTransition& a_Transition) {
            // Looks the target up in the transition's own layer only, so a transition cannot lead
            // into a state of another layer.
            if (!layer.IndexOf(a_Transition.target))
                ThrowUndeclared("state", a_Transition.target);
            for (const AnimatorTransition::Condition& condition : a_Transition.conditions)
                checkParameter(condition.parameter);
        };
        std::ranges::for_each(layer.anyStateTransitions, checkTransition);
        for (const AnimatorState& state : layer.states) {
            std::ranges::for_each(state.transitions, checkTransition);
            checkParameter(state.speedParameter);
            VisitMotions(state.motion, [&](const Motion& a_Motion) { checkParameter(a_Motion.parameter); });
        }
    }
}

} // namespace engine
