#pragma once

#include "content/kit/skeleton.h"

namespace content {

/// One posture of a skeleton, which must outlive it. It starts at rest and is shaped by chained calls.
/// Calls that speak of the model's space read the parents as they are then, so pose parents first.
class Pose {
public:
    /// How a bone differs from its rest.
    struct Joint {
        engine::Vector3 shift;
        engine::Quaternion rotation;
        engine::Vector3 scale = engine::Vector3::ONE;
    };

    explicit Pose(const Skeleton& a_Skeleton) : m_Skeleton(&a_Skeleton), m_Joints(size_t(a_Skeleton.Count())) {}

    const Skeleton& GetSkeleton() const { return *m_Skeleton; }
    Joint& operator[](int a_Bone) { return m_Joints.at(size_t(a_Bone)); }
    const Joint& operator[](int a_Bone) const { return m_Joints.at(size_t(a_Bone)); }

    /// Turns a bone further, in its parent's axes. A positive pitch tips an upright bone forward and swings
    /// a hanging one back; a positive yaw turns right; a positive roll lifts the right side.
    Pose& Turn(int a_Bone, float a_Pitch, float a_Yaw = 0, float a_Roll = 0);
    /// Turns a bone of the right side as given, and its twin as the mirror image.
    Pose& TurnBoth(int a_RightBone, float a_Pitch, float a_Yaw = 0, float a_Roll = 0);
    /// Moves a bone further, in its parent's axes.
    Pose& Shift(int a_Bone, engine::Vector3 a_Offset);
    Pose& Resize(int a_Bone, engine::Vector3 a_Scale);
    Pose& Resize(int a_Bone, float a_Scale) { return Resize(a_Bone, engine::Vector3::ONE * a_Scale); }

    /// Gives a bone a rotation in the model's space, whatever its parents do: a level head, a flat foot.
    Pose& Orient(int a_Bone, float a_Pitch, float a_Yaw = 0, float a_Roll = 0);

    /// Bends the two bones above `a_End` (a hand, a foot) so that it lies at a point of the model's space,
    /// or as near as they reach, with the joint between them pointing towards `a_Bend`.
    Pose& Reach(int a_End, engine::Vector3 a_Target, engine::Vector3 a_Bend);

    /// In the model's space, ignoring scale.
    engine::Vector3 PositionOf(int a_Bone) const;
    engine::Quaternion RotationOf(int a_Bone) const;

    /// Poses a rig that has no animator.
    void ApplyTo(const Rig& a_Rig) const;

private:
    void SetModelRotation(int a_Bone, engine::Quaternion a_Rotation);
    /// Swings a bone so that its child lies in a direction of the model's space.
    void PointChild(int a_Child, engine::Vector3 a_Direction);

    const Skeleton* m_Skeleton;
    std::vector<Joint> m_Joints;
};

/// `a_T` is clamped to 0..1.
Pose Blend(const Pose& a_From, const Pose& a_To, float a_T);

} // namespace content
