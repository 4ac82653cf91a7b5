#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

/// A movement in the axes that the mover had before it.
struct RootMotion {
    Vector3 position;
    Quaternion rotation;

    /// This movement followed by another.
    RootMotion Then(const RootMotion& a_Next) const
    {
        return {position + rotation * a_Next.position, rotation * a_Next.rotation};
    }
};

/// One clip's share of a layer over one step.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float weight = 0;
    double from = 0; ///< Cycles played before the step.
    double to = 0;   ///< Cycles played after it.
    bool sendsEvents = false;

    /// Where the clip stands after the step.
    float Seconds() const;

    /// The whole root motion of the step, without the weight.
    RootMotion Travel() const;

    /// Appends the events that the step passed, in order of time.
    void CollectEvents(std::vector<const ClipEvent*>& a_Events) const;
};

} // namespace engine
