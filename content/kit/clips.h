#pragma once

#include "content/kit/pose.h"
#include "engine/animation/animation_clip.h"

// Clips from poses. Each comes back by value, so that events, curves and root motion can be added to it.
namespace content {

enum class Playback { Once, Loop };

struct PoseKey {
    float time = 0; ///< Seconds.
    Pose pose;
};

/// Plays what a function answers for each phase from 0 to 1.
engine::AnimationClip SampledClip(std::string a_Name, float a_Seconds, Playback a_Playback,
                                  const std::function<Pose(float a_Phase)>& a_PoseAt);

/// Flows through the poses without overshooting them, and lasts until the last. The first key is at time 0;
/// a loop ends with the pose that it starts with.
engine::AnimationClip KeyedClip(std::string a_Name, Playback a_Playback, const std::vector<PoseKey>& a_Keys);

/// Holds one pose: a corner of a blend, or an additive offset.
engine::AnimationClip StillClip(std::string a_Name, const Pose& a_Pose);

/// The clip with root motion at a steady velocity.
engine::AnimationClip Travelling(engine::AnimationClip a_Clip, engine::Vector3 a_Velocity);

/// A sine with one period from phase 0 to phase 1.
inline float Wave(float a_Phase) { return std::sin(2 * engine::PI * a_Phase); }

/// Swells smoothly from 0 at `a_From` to 1 and sinks back to 0 at `a_To`; 0 outside.
inline float Pulse(float a_From, float a_To, float a_Value)
{
    return (1 - std::cos(2 * engine::PI * engine::InverseLerp(a_From, a_To, a_Value))) / 2;
}

/// Like `Pulse`, but it takes only `a_Ramp` to rise and to fall, and holds 1 between.
inline float Plateau(float a_From, float a_To, float a_Ramp, float a_Value)
{
    return engine::SmoothStep(a_From, a_From + a_Ramp, a_Value) - engine::SmoothStep(a_To - a_Ramp, a_To, a_Value);
}

} // namespace content
