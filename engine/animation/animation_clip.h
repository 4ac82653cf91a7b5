#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

namespace engine {

/// The motion of one named descendant of an animator. Every channel is an offset from the object's
/// rest pose, so a channel without keys leaves it at rest and any clip can be played additively.
struct BoneTrack {
    std::string bone;
    Keyframes<Vector3> position;    ///< Added to the local position.
    Keyframes<Quaternion> rotation; ///< Applied on top of the local rotation, in the parent's axes.
    Keyframes<Vector3> scale;       ///< Multiplies the local scale.
};

/// Drives the animator's float parameter of the same name while the clip plays.
struct ParameterCurve {
    std::string parameter;
    Keyframes<float> values;
};

/// A named moment of a clip, sent as a `Message` to the animator's object. One that nothing answers is an error.
struct ClipEvent {
    float time = 0; ///< Seconds into the clip.
    std::string name;
    std::string text{};
    float number = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = false;
    std::vector<BoneTrack> tracks{};
    /// Root motion: where the clip carries the animator's own object, in the axes that it had at time 0.
    Keyframes<Vector3> rootPosition{};
    Keyframes<Quaternion> rootRotation{};
    std::vector<ParameterCurve> curves{};
    std::vector<ClipEvent> events{}; ///< In order of time.
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine
