#pragma once

#include "engine/physics/internal/body_proxy.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

class btDiscreteDynamicsWorld;

namespace engine {

/// A ball joint with a spring that turns the child towards a rotation relative to its parent.
/// It ends by itself when either body leaves the simulation.
class MuscleJoint {
public:
    /// The pivot is the child's origin, which lies at `a_PivotInParent` along the parent's axes.
    MuscleJoint(BodyProxy& a_Parent, BodyProxy& a_Child, Vector3 a_PivotInParent, float a_MaxDeviation);
    MuscleJoint(const MuscleJoint&) = delete;
    MuscleJoint& operator=(const MuscleJoint&) = delete;
    ~MuscleJoint();

    bool IsAttached() const;

    /// The stiffness is in newton metres for each radian.
    void Drive(Quaternion a_RelativeRotation, float a_Stiffness);

private:
    btDiscreteDynamicsWorld& m_World;
    btGeneric6DofSpring2Constraint m_Joint;
};

} // namespace engine
