#pragma once

#include "content/kit/skeleton.h"

namespace content {

/// The bones of `CorvelSkeleton`. At rest he stands straight with hanging arms, his soles at the origin.
struct CorvelBone {
    enum : int {
        Hips,
        Spine,
        Chest,
        Neck,
        Head,
        Hair, ///< The tips of the locks on his crown.
        Eyes, ///< Flatten it to close them.
        LeftArm,
        LeftForearm,
        LeftHand,
        RightArm,
        RightForearm,
        RightHand,
        LeftThigh,
        LeftShin,
        LeftFoot,
        LeftToes,
        RightThigh,
        RightShin,
        RightFoot,
        RightToes,
    };
};

inline constexpr float CORVEL_HEIGHT = 1.38f;

const Skeleton& CorvelSkeleton();

/// The boy, modelled around his resting skeleton.
Shape CorvelShape();

} // namespace content
