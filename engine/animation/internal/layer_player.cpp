/*
 * Plays a stack of cross-fading states and turns them into weighted clip samples. Each Advance
 * asks ChooseNext for a change, lets Enter call the behaviours and push the new state, then walks
 * the stack from newest to oldest, handing each state a share of the weight that newer ones leave
 * uncovered. AdvancePlayback expands a state's motion into samples and moves its cycle count on.
 * Request and Rewind leave the samples alone, so their effect shows there at the next Advance.
 */
#include "engine/animation/internal/layer_player.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/internal/parameter_set.h"

namespace engine {

// A fade of 0 counts as complete at once, so SmoothStep is not given an empty range.
float LayerPlayer::Playback::Presence() const { return age >= fadeSeconds ? 1 : SmoothStep(0, fadeSeconds, age); }

LayerPlayer::LayerPlayer(const AnimatorLayer& a_Layer, int a_Index) : m_Layer(&a_Layer), m_Index(a_Index)
{
    for (const AnimatorState& state : a_Layer.states) {
        // States without behaviours get an empty list too, so that a state's index also finds its
        // behaviours.
        auto& copies = m_Behaviours.emplace_back();
        for (const auto& copyBehaviour : state.behaviours)
            copies.push_back(copyBehaviour());
    }
}

void LayerPlayer::Advance(float a_Seconds, Animator& a_Animator, ParameterSet& a_Parameters)
{
    if (const std::optional<Playback> next = ChooseNext(a_Parameters))
        Enter(*next, a_Animator);

    m_Samples.clear();
    float uncovered = 1;
    for (auto playback = m_Playing.rbegin(); playback != m_Playing.rend(); ++playback) {
        playback->age += a_Seconds;
        // The oldest takes all that is left, so that the shares sum to 1: two states with presence
        // 0.5 above an oldest one give 0.5, 0.25 and 0.25.
        const bool isOldest = playback + 1 == m_Playing.rend();
        const float presence = isOldest ? 1 : playback->Presence();
        AdvancePlayback(*playback, uncovered * presence, a_Seconds, a_Parameters);
        uncovered *= 1 - presence;
        if (presence >= 1) {
            // A state at full presence hides all before it, so those are dropped. base() - 1 is
            // the state itself, which stays; erasing invalidates the iterator, hence the break.
            m_Playing.erase(m_Playing.begin(), playback.base() - 1);
            break;
        }
    }
}

bool LayerPlayer::Request(std::string_view a_State, float a_FadeSeconds, float a_NormalisedTime)
{
    const std::optional<size_t> state = m_Layer->IndexOf(a_State);
    if (state)
        m_Requested = Playback{*state, a_NormalisedTime, a_FadeSeconds};
    return state.has_value();
}

void LayerPlayer::Rewind()
{
    m_Playing.clear();
    m_Requested.reset();
}

AnimatorStateInfo LayerPlayer::CurrentState() const
{
    if (m_Playing.empty())
        return {};
    return {m_Layer->states[m_Playing.back().state].name, static_cast<float>(m_Playing.back().cycles)};
}

void LayerPlayer::CollectBehaviours(std::vector<StateBehaviour*>& a_Found) const
{
    for (const auto& ofState : m_Behaviours)
        for (const auto& behaviour : ofState)
            a_Found.push_back(behaviour.get());
}

std::optional<LayerPlayer::Playback> LayerPlayer::ChooseNext(ParameterSet& a_Parameters)
{
    // A request wins over transitions and leaves their triggers set.
    if (m_Requested)
        return std::exchange(m_Requested, std::nullopt);
    if (m_Playing.empty())
        return m_Layer->states.empty() ? std::nullopt : std::optional(Playback{});

    const Playback& current = m_Playing.back();
    const AnimatorState& state = m_Layer->states[current.state];
    const auto take = [&](const AnimatorTransition& a_Transition) -> std::optional<Playback> {
        // Exit time is tested first because TryConsume resets triggers, which must stay set until
        // the state has played long enough. Cycles count on past 1, so an exit time of 2.5 means
        // two and a half plays.
        if (current.cycles < a_Transition.exitTime || !a_Parameters.TryConsume(a_Transition))
            return std::nullopt;
        return Playback{.state = *m_Layer->IndexOf(a_Transition.target), .fadeSeconds = a_Transition.fadeSeconds};
    };
    // These go before the state's own transitions. Skipping the current state keeps a lasting
    // condition from restarting it at every step.
    for (const AnimatorTransition& transition : m_Layer->anyStateTransitions)
        if (transition.target != state.name)
            if (auto next = take(transition))
                return next;
    for (const AnimatorTransition& transition : state.transitions)
        if (auto next = take(transition))
            return next;
    return std::nullopt;
}

void LayerPlayer::Enter(const Playback& a_Next, Animator& a_Animator)
{
    if (!m_Playing.empty()) {
        // Read before the push, after which CurrentState reports the new state.
        const AnimatorStateInfo left = CurrentState();
        for (const auto& behaviour : m_Behaviours[m_Playing.back().state])
            Guarded(&a_Animator, [&] { behaviour->OnStateExit(a_Animator, left, m_Index); });
    }
    m_Playing.push_back(a_Next);
    const AnimatorStateInfo entered = CurrentState();
    for (const auto& behaviour : m_Behaviours[a_Next.state])
        Guarded(&a_Animator, [&] { behaviour->OnStateEnter(a_Animator, entered, m_Index); });
}

void LayerPlayer::AdvancePlayback(Playback& a_Playback, float a_Weight, float a_Seconds, ParameterSet& a_Parameters)
{
    const AnimatorState& state = m_Layer->states[a_Playback.state];
    const size_t first = m_Samples.size();
    AddSamples(state.motion, 1, a_Parameters);
    // Taken after AddSamples, because growing m_Samples could leave an earlier span dangling.
    const std::span samples = std::span(m_Samples).subspan(first);

    // A state without a clip counts one cycle a second, so that exit times still work for it.
    float length = samples.empty() ? 1.0f : 0.0f;
    float share = samples.empty() ? 1.0f : 0.0f;
    for (const ClipSample& sample : samples) {
        length += sample.weight * sample.clip->length;
        share += sample.weight;
    }
    constexpr float SHORTEST_CYCLE = 0.001f;
    const float speed = state.speed * (state.speedParameter.empty() ? 1 : a_Parameters.ValueOf(state.speedParameter));
    const double from = a_Playback.cycles;
    // Divides by the weighted mean length: clips of 1 s and 0.6 s at weights 0.25 and 0.75 average
    // 0.7 s, so 0.07 s at speed 1 adds 0.1 cycles. A negative speed holds the state still.
    a_Playback.cycles += std::max(0.0f, a_Seconds * speed) / std::max(length / share, SHORTEST_CYCLE);

    // The clips of a blend mark the same moments, so only one of them may announce these.
    if (!samples.empty())
        std::ranges::max_element(samples, {}, &ClipSample::weight)->sendsEvents = true;
    // The clips of a state share one range of cycles, which keeps them in step whatever their
    // lengths.
    for (ClipSample& sample : samples) {
        sample.weight *= a_Weight;
        sample.from = from;
        sample.to = a_Playback.cycles;
    }
}

void LayerPlayer::AddSamples(const Motion& a_Motion, float a_Weight, ParameterSet& a_Parameters)
{
    if (a_Weight <= 0)
        return;
    if (a_Motion.clip)
        m_Samples.push_back({a_Motion.clip.get(), a_Weight});
    if (a_Motion.children.empty())
        return;

    const float value = a_Parameters.ValueOf(a_Motion.parameter);
    // Children must be in ascending order of threshold, and values outside their range take the
    // nearest end child. With thresholds 0, 2 and 6, a value of 3 gives t = 0.25, so the middle
    // child gets 0.75 of the weight and the last 0.25.
    const auto above = std::ranges::upper_bound(a_Motion.children, value, {}, &Motion::Child::threshold);
    if (above == a_Motion.children.begin())
        return AddSamples(above->motion, a_Weight, a_Parameters);
    const Motion::Child& below = above[-1];
    if (above == a_Motion.children.end())
        return AddSamples(below.motion, a_Weight, a_Parameters);
    const float t = (value - below.threshold) / (above->threshold - below.threshold);
    AddSamples(below.motion, a_Weight * (1 - t), a_Parameters);
    AddSamples(above->motion, a_Weight * t, a_Parameters);
}

} // namespace engine
