/*
 * Runs the Bullet simulation for solids and answers rays, sweeps and trigger tests from its own
 * list of colliders. A step takes in the transforms, simulates, writes the poses back, gathers
 * collisions and overlaps, and only then calls listeners. Both kinds of contact go through the
 * same tracker, which finds out what began and ended. The lists hold plain pointers, so a proxy
 * has to be removed before it is destroyed.
 */
#include "engine/physics/internal/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/bullet_math.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {

namespace {

/// Solids this close count as touching.
constexpr float CONTACT_GAP = 0.01f;

/// Slower impacts do not bounce, so that a ball comes to rest.
constexpr float BOUNCE_SPEED = 1;

/// Small pools to start with: the library's defaults take megabytes, and it falls back on the heap.
btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

/// A mesh is collided triangle by triangle, and a body that slides over it would stumble on every inner edge.
/// Contacts therefore push along the face's normal.
void AlignWithFace(btManifoldPoint& a_Point, const btCollisionObjectWrapper& a_Side)
{
    // Other shapes keep the normal that the library found.
    if (a_Side.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
        return;
    const auto& corners = static_cast<const btTriangleShape*>(a_Side.getCollisionShape())->m_vertices1;
    const btVector3 face = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    // A triangle without area has no direction to push along.
    if (face.fuzzyZero())
        return;
    // The corners are in the shape's own space, so the normal still has to be turned into the
    // world.
    const btVector3 normal = a_Side.getWorldTransform().getBasis() * face.normalized();
    const float agreement = normal.dot(a_Point.m_normalWorldOnB);
    // The sign keeps the push on the side it came from, whichever way the triangle is wound. The
    // depth shrinks to its share along the new normal: at 60 degrees between the two, a distance
    // of -0.02 becomes -0.01.
    a_Point.m_normalWorldOnB = normal * Sign(agreement);
    a_Point.m_distance1 *= std::abs(agreement);
}

// Bullet calls this for a new contact point if either object has the custom material flag. The
// bouncier surface decides: 0.8 against 0 gives 0.8, where the library's own product would give 0.
bool OnContactAdded(btManifoldPoint& a_Point, const btCollisionObjectWrapper* a_First, int, int,
                    const btCollisionObjectWrapper* a_Second, int, int)
{
    a_Point.m_combinedRestitution =
        std::max(a_First->getCollisionObject()->getRestitution(), a_Second->getCollisionObject()->getRestitution());
    AlignWithFace(a_Point, *a_First);
    AlignWithFace(a_Point, *a_Second);
    return true;
}

// The library can also hand over points at which the shapes are still apart, so only a distance of
// zero or less counts.
struct OverlapTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& a_Point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        overlaps |= a_Point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

/// Passes over surfaces that the motion leads away from, so that a shape which touches one is not stuck to it.
struct NearestObstacle : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& a_Result, bool a_InWorldSpace) override
    {
        const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
        // A head-on hit gives -1 and a surface that the shape slides along gives 0. Returning the
        // fraction unchanged leaves the search as if there had been no hit.
        if (a_Result.m_hitNormalLocal.dot(direction) > -0.001f)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(a_Result, a_InWorldSpace);
    }
};

// Boxes that merely touch count: one that ends at x = 1 and one that starts there share 0, which
// passes.
bool Overlap(const Bounds& a_A, const Bounds& a_B)
{
    const Vector3 shared = Min(a_A.max, a_B.max) - Max(a_A.min, a_B.min);
    return shared.x >= 0 && shared.y >= 0 && shared.z >= 0;
}

bool CanMeet(const ColliderProxy& a_A, const ColliderProxy& a_B)
{
    // Two colliders without a body both give null, which must not make them parts of the same one.
    const bool oneBody = a_A.Body() && a_A.Body() == a_B.Body();
    return &a_A.GetCollider().GetObject() != &a_B.GetCollider().GetObject() && !oneBody &&
           Surface::Of(a_A.GetCollider()).Meets(Surface::Of(a_B.GetCollider()));
}

// A body is one object with several parts, so the contact's part index picks the collider. Any
// other object carries its collider as the user pointer.
Collider* ColliderOf(const btCollisionObject& a_Object, int a_Part)
{
    const BodyProxy* body = BodyProxy::Of(a_Object);
    return body ? body->PartCollider(a_Part) : static_cast<Collider*>(a_Object.getUserPointer());
}

// Collisions are reported after the solver has changed the velocities, so the current ones would
// no longer show the impact. Without a body there is no motion to report.
Vector3 VelocityOf(const btCollisionObject& a_Object)
{
    const BodyProxy* body = BodyProxy::Of(a_Object);
    return body ? body->VelocityBeforeStep() : Vector3::ZERO;
}

int DepthOf(const BodyProxy* a_Body)
{
    int depth = 0;
    for (const Transform* node = a_Body->GetBody().GetTransform().Parent(); node; node = node->Parent())
        ++depth;
    return depth;
}

} // namespace

// Both sides have to accept each other's group, and at least one must be dynamic.
bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a_First, btBroadphaseProxy* a_Second) const
{
    const auto isDynamic = [](const btBroadphaseProxy* a_Proxy) {
        return !static_cast<const btCollisionObject*>(a_Proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a_First->m_collisionFilterGroup & a_Second->m_collisionFilterMask) &&
           (a_Second->m_collisionFilterGroup & a_First->m_collisionFilterMask) &&
           (isDynamic(a_First) || isDynamic(a_Second));
}

PhysicsWorld::PhysicsWorld() : m_Configuration(PoolSizes())
{
    // This hook is a global of the library, not a setting of this world.
    gContactAddedCallback = OnContactAdded;
    m_Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&m_PairFilter);
    // Inactive objects then keep their last bounds instead of having them recomputed in every
    // step.
    m_Dynamics.setForceUpdateAllAabbs(false);
    m_Dynamics.getSolverInfo().m_restitutionVelocityThreshold = BOUNCE_SPEED;
}

void PhysicsWorld::Add(BodyProxy& a_Body)
{
    m_Bodies.push_back(&a_Body);
    ++m_BodyListVersion;
}

void PhysicsWorld::Remove(BodyProxy& a_Body)
{
    std::erase(m_Bodies, &a_Body);
    ++m_BodyListVersion;
    // A body asleep on the removed one would otherwise stay hanging in the air. The request is met
    // at the start of the next simulation.
    WakeBodies();
}

void PhysicsWorld::Step()
{
    // Without a dynamic body no solid contacts are reported, so those of the step before get their
    // exits. Triggers are tested regardless. Listeners are called last, so one that removes a
    // collider does not disturb the loops over the list.
    if (std::ranges::any_of(m_Bodies, &BodyProxy::IsDynamic)) {
        Simulate();
        ReportCollisions();
    }
    ReportOverlaps();
    m_Contacts.Deliver();
}

void PhysicsWorld::ShowPoses(float a_Fraction)
{
    std::ranges::for_each(m_Bodies, &BodyProxy::AdoptTransform);
    WritePoses(a_Fraction);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& a_Ray, float a_MaxDistance, const ColliderFilter& a_Filter)
{
    std::optional<RaycastHit> nearest;
    for (ColliderProxy* collider : m_Colliders) {
        if (!a_Filter(collider->GetCollider()))
            continue;
        collider->Sync();
        // The best distance so far is the limit for the rest, so any later hit is nearer: after
        // one at 4, the next collider is searched only up to 4.
        if (auto hit = collider->Raycast(a_Ray, nearest ? nearest->distance : a_MaxDistance))
            nearest = hit;
    }
    return nearest;
}

std::optional<RaycastHit> PhysicsWorld::Sweep(ColliderProxy& a_Mover, Vector3 a_Motion)
{
    // The bounds and poses read below are those of the last sync, so this comes first.
    std::ranges::for_each(m_Colliders, &ColliderProxy::Sync);
    if (a_Mover.IsEmpty())
        return std::nullopt;

    // The box covers the start, the end and all between: from 0 to 1 along x with a motion of 3 it
    // reaches from 0 to 4. It weeds out most of the costly shape queries.
    Bounds swept = a_Mover.WorldBounds();
    swept.Include(a_Mover.WorldBounds().min + a_Motion);
    swept.Include(a_Mover.WorldBounds().max + a_Motion);
    const btTransform& from = a_Mover.Pose();
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(a_Motion));
    // The cast is unchecked, so the mover has to be a convex collider.
    const auto* shape = static_cast<const btConvexShape*>(a_Mover.BulletShape(true).get());

    NearestObstacle nearest(from.getOrigin(), to.getOrigin());
    for (ColliderProxy* other : m_Colliders) {
        if (other->IsSolid() && Overlap(swept, other->WorldBounds()) && CanMeet(a_Mover, *other)) {
            btCollisionObject& object = other->BulletObject();
            btCollisionWorld::objectQuerySingle(shape, from, to, &object, object.getCollisionShape(), other->Pose(),
                                                nearest, 0);
        }
    }
    if (!nearest.hasHit())
        return std::nullopt;
    // The fraction is a share of the motion: 0.25 of a motion 2 long is a distance of 0.5.
    return RaycastHit{ColliderOf(*nearest.m_hitCollisionObject, 0), FromBullet(nearest.m_hitPointWorld),
                      FromBullet(nearest.m_hitNormalWorld), a_Motion.Length() * nearest.m_closestHitFraction};
}

// The order matters: the bodies take in their transforms, the colliders offer themselves as parts,
// and only then does each body begin the step with its parts known.
void PhysicsWorld::Simulate()
{
    std::ranges::for_each(m_Bodies, &BodyProxy::AdoptTransform);
    for (ColliderProxy* collider : m_Colliders) {
        collider->Sync();
        collider->UpdateScenery();
        if (collider->IsSolid() && collider->Body())
            collider->Body()->OfferPart(*collider);
    }
    // Reading the flag also clears it, so one request wakes the bodies once.
    const bool wake = std::exchange(m_WakeBodies, false);
    for (BodyProxy* body : m_Bodies)
        body->BeginStep(wake);

    // With zero substeps Bullet advances by exactly this time in one go, without its own clock or
    // interpolation.
    m_Dynamics.stepSimulation(Time::FIXED_DELTA, 0);
    std::ranges::for_each(m_Bodies, &BodyProxy::EndStep);
    WritePoses(1);
}

void PhysicsWorld::WritePoses(float a_Fraction)
{
    // Parents first, since posing one drags the bodies below it along.
    if (!std::ranges::is_sorted(m_Bodies, {}, DepthOf))
        std::ranges::stable_sort(m_Bodies, {}, DepthOf);
    for (BodyProxy* body : m_Bodies)
        body->ShowPose(a_Fraction);
}

void PhysicsWorld::ReportCollisions()
{
    for (int index = 0; index < m_Dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(index);
        const btCollisionObject &first = *manifold.getBody0(), &second = *manifold.getBody1();
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            // A gap of 0.02 is passed over unless the solver pushed there, as it does when fast
            // bodies meet and part within the step. Several points of one pair may be reported, of
            // which the tracker keeps the first.
            if (point.getDistance() > CONTACT_GAP && point.getAppliedImpulse() <= 0)
                continue;
            m_Contacts.Report({.first = ColliderOf(first, point.m_index0),
                               .second = ColliderOf(second, point.m_index1),
                               .point = FromBullet(point.getPositionWorldOnB()),
                               .normal = FromBullet(point.m_normalWorldOnB),
                               .relativeVelocity = VelocityOf(second) - VelocityOf(first)});
        }
    }
}

void PhysicsWorld::ReportOverlaps()
{
    // The simulation may have moved the transforms since the last sync.
    std::ranges::for_each(m_Colliders, &ColliderProxy::Sync);
    for (auto trigger = m_Colliders.begin(); trigger != m_Colliders.end(); ++trigger) {
        if (!(*trigger)->GetCollider().m_IsTrigger)
            continue;
        for (auto other = m_Colliders.begin(); other != m_Colliders.end(); ++other) {
            // Two triggers would otherwise be met twice, once from each side, and a trigger would
            // be tested against itself. A solid that stands earlier in the list has not been
            // tested yet, so it is not skipped.
            const bool alreadyTested = other <= trigger && (*other)->GetCollider().m_IsTrigger;
            // The cheap checks come first. A pair in which neither side is mobile is passed over.
            if (alreadyTested || !Overlap((*trigger)->WorldBounds(), (*other)->WorldBounds()) ||
                !((*trigger)->IsMobile() || (*other)->IsMobile()) || !CanMeet(**trigger, **other))
                continue;
            OverlapTest test;
            m_Dynamics.contactPairTest(&(*trigger)->BulletObject(), &(*other)->BulletObject(), test);
            if (test.overlaps)
                m_Contacts.Report({(*trigger)->GetCollider(), (*other)->GetCollider(), true});
        }
    }
}

} // namespace engine
