#include "engine/physics/internal/muscle_joint.h"

#include "engine/core/per_run.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

constexpr int FIRST_TURNING_AXIS = 3;

/// Seconds; a spring's damping is its stiffness times this.
constexpr float DAMPING_TIME = 0.08f;

/// A chain of light limbs on a heavy trunk stretches with the solver's usual ten.
constexpr int SOLVER_ITERATIONS = 30;

/// The joint measures Euler angles, whose middle one must stay clear of a right angle.
constexpr float MAX_TWIST = 50;

} // namespace

MuscleJoint::MuscleJoint(BodyProxy& a_Parent, BodyProxy& a_Child, Vector3 a_PivotInParent, float a_MaxDeviation)
    : m_World(Service<PhysicsWorld>().Dynamics()),
      m_Joint(a_Parent.BulletBody(), a_Child.BulletBody(), ToBullet(a_PivotInParent - a_Parent.CentreOfMass(), {}),
              ToBullet(-a_Child.CentreOfMass(), {}))
{
    const Vector3 limit = Vector3{a_MaxDeviation, std::min(a_MaxDeviation, MAX_TWIST), a_MaxDeviation} * DEG_TO_RAD;
    m_Joint.setAngularLowerLimit(ToBullet(-limit));
    m_Joint.setAngularUpperLimit(ToBullet(limit));
    m_Joint.setOverrideNumSolverIterations(SOLVER_ITERATIONS);
    for (int axis = 0; axis < 3; ++axis) {
        m_Joint.enableSpring(FIRST_TURNING_AXIS + axis, true);
        m_Joint.setParam(BT_CONSTRAINT_STOP_ERP, 0.6f, axis);
    }
    m_World.addConstraint(&m_Joint, true);
}

MuscleJoint::~MuscleJoint()
{
    if (IsAttached())
        m_World.removeConstraint(&m_Joint);
}

bool MuscleJoint::IsAttached() const
{
    for (int index = 0; index < m_World.getNumConstraints(); ++index) {
        if (m_World.getConstraint(index) == &m_Joint)
            return true;
    }
    return false;
}

void MuscleJoint::Drive(Quaternion a_RelativeRotation, float a_Stiffness)
{
    // The parent's side of the joint is turned to the target, so the springs always rest at zero.
    m_Joint.getFrameOffsetA().setRotation(ToBullet(a_RelativeRotation));
    for (int axis = FIRST_TURNING_AXIS; axis < FIRST_TURNING_AXIS + 3; ++axis) {
        m_Joint.setStiffness(axis, a_Stiffness);
        m_Joint.setDamping(axis, a_Stiffness * DAMPING_TIME);
    }
    m_Joint.getRigidBodyB().activate();
}

} // namespace engine
