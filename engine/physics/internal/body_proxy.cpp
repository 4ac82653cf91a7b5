/*
 * Carries one rigid body between the game's transform and Bullet. AdoptTransform takes up what the
 * game changed, OfferPart collects the colliders, BeginStep rebuilds the shape if they differ and
 * hands over velocities and forces, EndStep reads the result, and ShowPose writes a blend of the
 * last two steps to the transform. m_Shown holds what the transform last held, so a difference
 * from it is the game's doing. m_WasMoved tells a dynamic body's next BeginStep to overwrite
 * Bullet's pose with m_Current. Bullet's origin is the centre of mass, while m_Current keeps the
 * transform's.
 */
#include "engine/physics/internal/body_proxy.h"

#include "engine/core/time.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

constexpr int BODY_MARK = 1;
constexpr float MIN_MASS = 0.0001f;
constexpr float MAX_SPEED = 1000;
constexpr float SLEEP_SPEED = 0.05f, SLEEP_SPIN = 0.1f;

/// Poses that differ by less than this differ only by rounding.
constexpr float POSE_TOLERANCE = 0.001f;

// The vector part of the relative turn has length sin(angle / 2), so the limit of 0.0001 means
// about 0.0002 radians. Its sign plays no part, so q and -q count as equal.
bool NearlyEqual(Quaternion a_A, Quaternion a_B)
{
    const Quaternion turn = a_A.Inverse() * a_B;
    return Vector3{turn.x, turn.y, turn.z}.Length() < POSE_TOLERANCE / 10;
}

float Volume(const Bounds& a_Box)
{
    // A flat box gets some thickness, so that Rebuild can divide by the total: 2 x 0 x 3 counts as
    // 2 x 0.001 x 3 = 0.006.
    const Vector3 size = Max(a_Box.Size(), Vector3::ONE * POSE_TOLERANCE);
    return size.x * size.y * size.z;
}

float Retained(float a_Drag) { return Clamp01(1 - a_Drag * Time::FIXED_DELTA); }

} // namespace

BodyProxy::BodyProxy(RigidBody& a_Body) : m_Body(a_Body), m_World(Service<PhysicsWorld>())
{
    m_Previous = m_Current = m_Shown = TransformPose();
    m_Bullet.setUserPointer(this);
    m_Bullet.setUserIndex(BODY_MARK);
    m_Bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_Bullet.setSleepingThresholds(SLEEP_SPEED, SLEEP_SPIN);
    m_World.Add(*this);
}

BodyProxy::~BodyProxy()
{
    // Removing a constraint takes it off the body's list, so index 0 is another one each time
    // round.
    while (m_Bullet.getNumConstraintRefs() > 0)
        m_World.Dynamics().removeConstraint(m_Bullet.getConstraintRef(0));
    if (m_Shape)
        m_World.Dynamics().removeRigidBody(&m_Bullet);
    m_World.Remove(*this);
}

BodyProxy* BodyProxy::Of(const btCollisionObject& a_Object)
{
    return a_Object.getUserIndex() == BODY_MARK ? static_cast<BodyProxy*>(a_Object.getUserPointer()) : nullptr;
}

void BodyProxy::AdoptTransform()
{
    const Pose actual = TransformPose();
    if (!IsDynamic()) {
        // With nothing dynamic in the world no step runs, and the solver would not hear of the move.
        m_WasMoved |= actual != m_Current;
        m_Previous = m_Current = m_Shown = actual;
        return;
    }

    // The shown pose trails the simulated one, so taking it for a mere rounding error would hold the body back.
    const Vector3 shift = actual.position - m_Shown.position;
    if (shift.Length() > POSE_TOLERANCE) {
        // A jump within a step takes the step's motion along, so that a moving body does not falter on the screen.
        const bool inStep = Distance(m_Shown.position, m_Current.position) <= POSE_TOLERANCE;
        // With previous 1, current and shown 1.5, a jump to 11.5 gives 11 and 11.5, and the blend
        // goes on. With shown 1.2 between steps, a jump to 11.2 sets both to 11.2.
        m_Previous.position = inStep ? m_Previous.position + shift : actual.position;
        m_Current.position = actual.position;
    } else {
        m_Previous.position += shift;
        m_Current.position += shift;
    }
    const bool turned = !NearlyEqual(actual.rotation, m_Shown.rotation);
    if (turned)
        m_Previous.rotation = m_Current.rotation = actual.rotation;
    m_WasMoved |= turned || shift != Vector3::ZERO;
    m_Shown = actual;
}

void BodyProxy::ShowPose(float a_Fraction)
{
    if (!IsDynamic())
        return;
    const Pose pose = m_Previous == m_Current ? m_Current
                                              : Pose{Lerp(m_Previous.position, m_Current.position, a_Fraction),
                                                     Lerp(m_Previous.rotation, m_Current.rotation, a_Fraction)};
    if (pose != TransformPose())
        m_Body.GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    // Read back, because AdoptTransform compares positions exactly and the transform may not
    // return the very numbers it was given.
    m_Shown = TransformPose();
}

void BodyProxy::OfferPart(ColliderProxy& a_Collider)
{
    // Worked out from local poses, which do not pick up rounding errors as the body travels.
    Collider& collider = a_Collider.GetCollider();
    Pose pose{a_Collider.Shape().centre};
    for (const Transform* node = &collider.GetTransform(); node != &m_Body.GetTransform(); node = node->Parent()) {
        // Takes the pose from this node's space to its parent's. A centre of (0, 1, 0) on a child
        // at (2, 0, 0), unrotated under a body of scale 3, ends at (6, 1, 0).
        const Vector3 offset = Scale(node->LocalPosition(), node->Parent()->WorldScale());
        pose = {offset + node->LocalRotation() * pose.position, node->LocalRotation() * pose.rotation};
    }
    m_OfferedParts.push_back({collider, a_Collider.BulletShape(IsDynamic()), pose, a_Collider.LocalBounds()});
}

void BodyProxy::BeginStep(bool a_Wake)
{
    const Makeup makeup{m_OfferedParts.empty() ? Surface{} : Surface::Of(*m_OfferedParts.front().collider),
                        std::max(MIN_MASS, m_Body.m_Mass), m_Body.IsKinematic(), m_Body.m_FreezeRotation};
    if (!m_Shape || makeup != m_Makeup || !std::ranges::equal(m_Parts, m_OfferedParts, &Part::Matches)) {
        m_Makeup = makeup;
        // The swap keeps the old parts' shapes alive until Rebuild has replaced the compound that
        // points at them; the clear below then lets them go.
        m_Parts.swap(m_OfferedParts);
        Rebuild();
    }
    m_OfferedParts.clear();

    m_Previous = m_Current;
    m_VelocityBeforeStep = m_Body.m_Velocity;
    if (!IsDynamic()) {
        // Bullet derives a kinematic body's velocity from the gap between its interpolation pose
        // and its world pose. This call moves only the latter, so contacts feel the motion.
        m_Bullet.setWorldTransform(ToBulletPose(m_Current));
        return;
    }

    const Vector3 gravity = m_Body.m_UseGravity ? Physics::GRAVITY : Vector3::ZERO;
    // Has to be compared before the setters below make both sides equal. Bullet does not wake a
    // sleeping body when its velocity is set.
    const bool disturbed = m_WasMoved || m_Body.m_Force != Vector3::ZERO || m_Body.m_Torque != Vector3::ZERO ||
                           m_Body.m_Velocity != FromBullet(m_Bullet.getLinearVelocity()) ||
                           m_Body.m_AngularVelocity != FromBullet(m_Bullet.getAngularVelocity()) ||
                           gravity != FromBullet(m_Bullet.getGravity());
    // A body that is still awake is not activated for a_Wake alone, as that would restart its
    // sleep timer.
    if (disturbed || (a_Wake && !m_Bullet.isActive()))
        m_Bullet.activate();
    if (std::exchange(m_WasMoved, false))
        m_Bullet.setCenterOfMassTransform(ToBulletPose(m_Current));

    const float maxSpin = m_Body.m_FreezeRotation ? 0 : m_Body.m_MaxAngularVelocity;
    m_Bullet.setGravity(ToBullet(gravity));
    m_Bullet.setLinearVelocity(ToBullet(ClampLength(m_Body.m_Velocity, MAX_SPEED) * Retained(m_Body.m_Drag)));
    m_Bullet.setAngularVelocity(
        ToBullet(ClampLength(m_Body.m_AngularVelocity, maxSpin) * Retained(m_Body.m_AngularDrag)));
    // The force that changes the speed by MAX_SPEED in one step: for mass 2 and a step of 0.02,
    // 1000 * 2 / 0.02 = 100000.
    const float maxForce = MAX_SPEED * m_Makeup.mass / Time::FIXED_DELTA;
    m_Bullet.applyCentralForce(ToBullet(ClampLength(std::exchange(m_Body.m_Force, {}), maxForce)));
    m_Bullet.applyTorque(ToBullet(std::exchange(m_Body.m_Torque, {})));
}

void BodyProxy::EndStep()
{
    if (!IsDynamic())
        return;

    const Quaternion rotation = FromBullet(m_Bullet.getWorldTransform().getRotation());
    const Vector3 position = FromBullet(m_Bullet.getWorldTransform().getOrigin()) - rotation * m_CentreOfMass;
    const Vector3 velocity = FromBullet(m_Bullet.getLinearVelocity()), spin = FromBullet(m_Bullet.getAngularVelocity());
    // m_Current still holds the pose from before the step, and m_WasMoved makes the next BeginStep
    // hand it back to Bullet.
    if (!position.IsFinite() || !rotation.IsFinite() || !velocity.IsFinite() || !spin.IsFinite()) {
        Log::Error("A rigid body's motion stopped being finite; it has been put back at rest.", &m_Body);
        m_Body.m_Velocity = m_Body.m_AngularVelocity = {};
        m_WasMoved = true;
        return;
    }

    m_Body.m_Velocity = velocity;
    m_Body.m_AngularVelocity = ClampLength(spin, m_Body.m_MaxAngularVelocity);

    // A body that stands still keeps its pose to the last digit, so its transform does not count as moved.
    if (m_Bullet.isActive() && !(m_Bullet.getWorldTransform() == ToBulletPose(m_Current))) {
        m_Current = {position, m_Body.m_FreezeRotation ? m_Current.rotation : rotation};
        StopAtThinScenery();
    }
}

Collider* BodyProxy::PartCollider(int a_Index) const
{
    // A part that is itself a mesh reports a triangle's index in place of its own.
    const bool known = a_Index >= 0 && std::size_t(a_Index) < m_Parts.size();
    return m_Parts.empty() ? nullptr : m_Parts[known ? std::size_t(a_Index) : 0].collider.Get();
}

bool BodyProxy::Part::Matches(const Part& a_Other) const
{
    // A collider proxy makes a new shape when its geometry changes, so the pointer also covers
    // size. The old part keeps its shape alive, so a new one cannot turn up at the same address.
    return shape == a_Other.shape && Distance(pose.position, a_Other.pose.position) < POSE_TOLERANCE &&
           NearlyEqual(pose.rotation, a_Other.pose.rotation);
}

BodyProxy::Pose BodyProxy::TransformPose() const
{
    return {m_Body.GetTransform().Position(), m_Body.GetTransform().Rotation()};
}

btTransform BodyProxy::ToBulletPose(const Pose& a_Pose) const
{
    return ToBullet(a_Pose.position + a_Pose.rotation * m_CentreOfMass, a_Pose.rotation);
}

void BodyProxy::Rebuild()
{
    if (m_Shape)
        m_World.Dynamics().removeRigidBody(&m_Bullet);

    // The mass is shared out by the volume of each part's box.
    float volume = 0;
    Vector3 moment;
    m_InnerRadius = INFINITE;
    for (const Part& part : m_Parts) {
        volume += Volume(part.bounds);
        moment += (part.pose.position + part.pose.rotation * part.bounds.Centre()) * Volume(part.bounds);
        const Vector3 half = part.bounds.Size() / 2;
        m_InnerRadius = std::min({m_InnerRadius, half.x, half.y, half.z});
    }
    m_CentreOfMass = m_Parts.empty() ? Vector3::ZERO : moment / volume;

    m_Shape = std::make_unique<btCompoundShape>(false);
    btVector3 inertia = m_Parts.empty() ? btVector3(1, 1, 1) * m_Makeup.mass : btVector3(0, 0, 0);
    for (const Part& part : m_Parts) {
        const btTransform pose = ToBullet(part.pose.position - m_CentreOfMass, part.pose.rotation);
        m_Shape->addChildShape(pose, part.shape.get());
        if (m_Makeup.kinematic)
            continue;
        const float mass = m_Makeup.mass * Volume(part.bounds) / volume;
        btVector3 own;
        part.shape->calculateLocalInertia(mass, own);
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 row = pose.getBasis()[axis], arm = pose.getOrigin();
            // The part's own inertia turned into the body's axes, plus the parallel axis term.
            // Mass 2 at (3, 0, 0) adds nothing about x and 2 * 9 = 18 about y and z. Bullet takes
            // just this diagonal.
            inertia[axis] += (row * row).dot(own) + mass * (arm.length2() - arm[axis] * arm[axis]);
        }
    }

    m_Bullet.setCollisionShape(m_Shape.get());
    m_Bullet.setMassProps(m_Makeup.kinematic ? 0 : m_Makeup.mass, inertia);
    // Has to follow setMassProps, which sets the static flag for a mass of 0.
    m_Bullet.setCollisionFlags(m_Makeup.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    m_Bullet.setAngularFactor(m_Makeup.frozenRotation ? 0 : 1);
    m_Bullet.setWorldTransform(ToBulletPose(m_Current));
    // For a kinematic body this copies the old world pose into the interpolation pose. The line
    // before makes that the current pose, so that entering the world gives no false velocity.
    m_Bullet.setCenterOfMassTransform(ToBulletPose(m_Current));
    // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION when a kinematic body
    // turns dynamic.
    m_Bullet.forceActivationState(m_Makeup.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    m_Bullet.setDeactivationTime(0);
    m_Makeup.surface.ApplyTo(m_Bullet);
    m_World.Dynamics().addRigidBody(&m_Bullet, int(m_Makeup.surface.layer), int(m_Makeup.surface.collidesWith));
}

void BodyProxy::StopAtThinScenery()
{
    // Contacts are looked for only between steps, so a fast body could be past a surface before it is tested. This
    // ends its step just inside the first one on its way; the next step then finds an ordinary contact.
    const Vector3 from = m_Previous.position + m_Previous.rotation * m_CentreOfMass;
    const Vector3 travel = m_Current.position + m_Current.rotation * m_CentreOfMass - from;
    if (m_Parts.empty() || travel.Length() <= m_InnerRadius / 2)
        return;

    const auto stops = [this](const Collider& a_Other) {
        const RigidBody* body = a_Other.AttachedBody();
        // The body's own colliders are passed over too, since this runs for dynamic bodies.
        return !a_Other.m_IsTrigger && (!body || body->IsKinematic()) && m_Makeup.surface.Meets(Surface::Of(a_Other));
    };
    const auto hit = m_World.Raycast({from, travel.Normalised()}, travel.Length() + m_InnerRadius, stops);
    if (!hit)
        return;
    constexpr float CLEARANCE = 0.95f;
    // How far the centre falls short of 0.95 radii in front of the surface. With radius 0.5 and an
    // end 2 behind it, that is 0.475 + 2 = 2.475. The push goes along the normal, so sliding
    // motion is kept.
    const float depth = m_InnerRadius * CLEARANCE - Dot(from + travel - hit->point, hit->normal);
    if (depth > 0) {
        m_Current.position += hit->normal * depth;
        m_WasMoved = true;
    }
}

} // namespace engine
