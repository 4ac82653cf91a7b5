#pragma once

#include "content/kit/skeleton.h"

namespace content {

/// The bones of `OmbrySkeleton`. At rest his body and bill are level and his wings both spread and
/// folded, so every clip starts from a pose of ombry_clips.h.
struct OmbryBone {
    enum : int {
        Body,
        Tail,
        LowerNeck,
        MiddleNeck,
        UpperNeck,
        Head,
        Eyes, ///< Flatten it to close them.
        Crest,
        Jaw,
        Pouch, ///< Enlarge it to fill the pouch.
        Grip,  ///< Where the bill holds things.
        LeftWing,
        LeftElbow,
        LeftWrist,
        LeftFold, ///< The folded wing, which shrinks into the body as the real one spreads.
        RightWing,
        RightElbow,
        RightWrist,
        RightFold,
        LeftThigh,
        LeftShank,
        LeftFoot,
        RightThigh,
        RightShank,
        RightFoot,
    };
};

inline constexpr float OMBRY_HEIGHT = 0.98f;

/// How far the middle of his body is above his soles, and above his root in level flight.
inline constexpr float OMBRY_BODY_HEIGHT = 0.38f;

/// What tells one pelican from another. The defaults are Mr Ombry's.
struct Plumage {
    engine::Color body = engine::Color::Hex(0xFBF8F0);
    engine::Color wingEdge = engine::Color::Hex(0x363D49);
    engine::Color bill = engine::Color::Hex(0xF5B896);
    engine::Color pouch = engine::Color::Hex(0xF6CB8E);
};

const Skeleton& OmbrySkeleton();

/// A pelican, modelled around the resting skeleton.
Shape PelicanShape(const Plumage& a_Plumage = {});

} // namespace content
