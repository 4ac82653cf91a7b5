#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/internal/clip_sample.h"

namespace engine {

class ParameterSet;

/// Runs one layer's state machine for one animator.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorLayer& a_Layer, int a_Index);

    /// Takes at most one transition, then advances every playing state.
    void Advance(float a_Seconds, Animator& a_Animator, ParameterSet& a_Parameters);
    /// Makes the next advance go to the named state. False if the layer has no such state.
    bool Request(std::string_view a_State, float a_FadeSeconds, float a_NormalisedTime);
    /// Forgets what is playing, without exit callbacks.
    void Rewind();

    AnimatorStateInfo CurrentState() const;
    /// What the last advance played. The weights sum to at most 1; the remainder is the rest pose.
    const std::vector<ClipSample>& Samples() const { return m_Samples; }
    void CollectBehaviours(std::vector<StateBehaviour*>& a_Found) const;

private:
    struct Playback {
        size_t state = 0;
        double cycles = 0;
        float fadeSeconds = 0;
        float age = 0;

        float Presence() const;
    };

    std::optional<Playback> ChooseNext(ParameterSet& a_Parameters);
    void Enter(const Playback& a_Next, Animator& a_Animator);
    void AdvancePlayback(Playback& a_Playback, float a_Weight, float a_Seconds, ParameterSet& a_Parameters);
    void AddSamples(const Motion& a_Motion, float a_Weight, ParameterSet& a_Parameters);

    const AnimatorLayer* m_Layer;
    int m_Index;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> m_Behaviours; ///< By state.
    std::vector<Playback> m_Playing; ///< Oldest first; each fades in over all before it.
    std::optional<Playback> m_Requested;
    std::vector<ClipSample> m_Samples;
};

} // namespace engine
