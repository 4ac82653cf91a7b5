/*
 * Shapes a posture as each bone's difference from rest, and converts between a bone's local values
 * and the model's space. `PositionOf` and `RotationOf` walk up to the root on every call and
 * nothing is cached. `Orient` and `Reach` use them to solve for local rotations, which replace
 * what the bone had, whereas `Turn` and `Shift` add to it.
 */
#include "content/kit/pose.h"

#include "engine/scene/transform.h"

using namespace engine;

namespace content {

Pose& Pose::Turn(int a_Bone, float a_Pitch, float a_Yaw, float a_Roll)
{
    Quaternion& rotation = (*this)[a_Bone].rotation;
    // The new turn goes on the left, so it acts in the parent's axes after the earlier ones; on
    // the right it would act in the bone's own, already turned axes.
    rotation = Quaternion::Euler(a_Pitch, a_Yaw, a_Roll) * rotation;
    return *this;
}

Pose& Pose::TurnBoth(int a_RightBone, float a_Pitch, float a_Yaw, float a_Roll)
{
    // Mirroring left and right keeps pitch and reverses yaw and roll: (10, 20, 5) gives the twin
    // (10, -20, -5).
    return Turn(a_RightBone, a_Pitch, a_Yaw, a_Roll).Turn(m_Skeleton->Twin(a_RightBone), a_Pitch, -a_Yaw, -a_Roll);
}

Pose& Pose::Shift(int a_Bone, Vector3 a_Offset)
{
    (*this)[a_Bone].shift += a_Offset;
    return *this;
}

Pose& Pose::Resize(int a_Bone, Vector3 a_Scale)
{
    (*this)[a_Bone].scale = a_Scale;
    return *this;
}

Pose& Pose::Orient(int a_Bone, float a_Pitch, float a_Yaw, float a_Roll)
{
    SetModelRotation(a_Bone, Quaternion::Euler(a_Pitch, a_Yaw, a_Roll));
    return *this;
}

// Overwrites the rotations of the two bones above `a_End`, so both must exist. The end keeps its
// local rotation and is carried round with them; call `Orient` on it afterwards, not before.
Pose& Pose::Reach(int a_End, Vector3 a_Target, Vector3 a_Bend)
{
    const Skeleton& skeleton = *m_Skeleton;
    const int middle = skeleton[a_End].parent;
    const Vector3 start = PositionOf(skeleton[middle].parent);
    const float upper = skeleton.Offset(middle).Length();
    const float lower = skeleton.Offset(a_End).Length();
    const Vector3 direction = (a_Target - start).Normalised();
    // Out of reach, the limb straightens: lengths 0.3 and 0.2 with a target 0.9 away give a span
    // of 0.5. The added millimetre keeps the span above zero for bones of equal length, since it
    // is a divisor below.
    const float span = Clamp(Distance(start, a_Target), std::abs(upper - lower) + 0.001f, upper + lower);

    // The middle joint lies where the two bones' spheres meet.
    const float along = (span * span + upper * upper - lower * lower) / (2 * span);
    // With both bones 0.5 long and a span of 0.8, the joint lies 0.4 along and 0.3 aside. The
    // `max` stops rounding from putting a negative number under the root when the limb is
    // straight.
    const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const Vector3 joint = direction * along + ProjectOnPlane(a_Bend, direction).Normalised() * aside;
    PointChild(middle, joint);
    // Must follow the call for `middle`, because it reads the rotation that call has just given
    // the upper bone.
    PointChild(a_End, direction * span - joint);
    return *this;
}

Vector3 Pose::PositionOf(int a_Bone) const
{
    if (a_Bone == Skeleton::NO_PARENT)
        return {};
    const int parent = (*m_Skeleton)[a_Bone].parent;
    return PositionOf(parent) + RotationOf(parent) * (m_Skeleton->Offset(a_Bone) + (*this)[a_Bone].shift);
}

Quaternion Pose::RotationOf(int a_Bone) const
{
    if (a_Bone == Skeleton::NO_PARENT)
        return {};
    return RotationOf((*m_Skeleton)[a_Bone].parent) * (*this)[a_Bone].rotation;
}

void Pose::ApplyTo(const Rig& a_Rig) const
{
    for (int bone = 0; bone < m_Skeleton->Count(); ++bone) {
        const Joint& joint = (*this)[bone];
        // The rig wants the whole offset from the parent, so the rest offset is added back;
        // rotation and scale need no such addition.
        a_Rig.Bone(bone).SetLocalPosition(m_Skeleton->Offset(bone) + joint.shift);
        a_Rig.Bone(bone).SetLocalRotation(joint.rotation);
        a_Rig.Bone(bone).SetLocalScale(joint.scale);
    }
}

void Pose::SetModelRotation(int a_Bone, Quaternion a_Rotation)
{
    (*this)[a_Bone].rotation = RotationOf((*m_Skeleton)[a_Bone].parent).Inverse() * a_Rotation;
}

void Pose::PointChild(int a_Child, Vector3 a_Direction)
{
    const int bone = (*m_Skeleton)[a_Child].parent;
    // The direction is brought into the axes of the bone's parent, where the child's rest offset
    // can be compared with it.
    const Quaternion above = RotationOf((*m_Skeleton)[bone].parent);
    (*this)[bone].rotation = Quaternion::FromTo(m_Skeleton->Offset(a_Child), above.Inverse() * a_Direction);
}

// The bones are counted on the skeleton of `a_From`; if `a_To` has fewer, indexing it throws.
Pose Blend(const Pose& a_From, const Pose& a_To, float a_T)
{
    Pose blend(a_From.GetSkeleton());
    for (int bone = 0; bone < blend.GetSkeleton().Count(); ++bone) {
        const Pose::Joint& from = a_From[bone];
        const Pose::Joint& to = a_To[bone];
        blend[bone] = {Lerp(from.shift, to.shift, a_T), Slerp(from.rotation, to.rotation, a_T),
                       Lerp(from.scale, to.scale, a_T)};
    }
    return blend;
}

} // namespace content
