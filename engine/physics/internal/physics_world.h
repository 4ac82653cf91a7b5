#pragma once

#include "engine/core/per_run.h"
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/contact_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

/// The run's active bodies and colliders.
///
/// Only solids are in the library's simulation. Rays, sweeps and triggers walk the list of colliders, which is short,
/// and so always meet them where their transforms are at that moment.
class PhysicsWorld {
public:
    using ColliderFilter = std::function<bool(const Collider&)>;

    PhysicsWorld();

    btDiscreteDynamicsWorld& Dynamics() { return m_Dynamics; }

    void Add(ColliderProxy& a_Collider) { m_Colliders.push_back(&a_Collider); }
    void Remove(ColliderProxy& a_Collider) { std::erase(m_Colliders, &a_Collider); }
    void Add(BodyProxy& a_Body);
    void Remove(BodyProxy& a_Body);
    std::size_t LiveCount() const { return m_Colliders.size() + m_Bodies.size(); }

    /// Changes whenever a body comes or goes.
    int BodyListVersion() const { return m_BodyListVersion; }

    /// For when something that a sleeping body may rest on has changed.
    void WakeBodies() { m_WakeBodies = true; }

    void Step();

    /// See `BodyProxy::ShowPose`.
    void ShowPoses(float a_Fraction);

    std::optional<RaycastHit> Raycast(const Ray& a_Ray, float a_MaxDistance, const ColliderFilter& a_Filter);

    /// The first solid that a convex collider would run into.
    std::optional<RaycastHit> Sweep(ColliderProxy& a_Mover, Vector3 a_Motion);

private:
    /// Keeps pairs that cannot push each other out of the simulation.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a_First, btBroadphaseProxy* a_Second) const override;
    };

    void Simulate();
    void WritePoses(float a_Fraction);
    void ReportCollisions();
    void ReportOverlaps();

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    PairFilter m_PairFilter;
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_Dynamics{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    std::vector<ColliderProxy*> m_Colliders;
    std::vector<BodyProxy*> m_Bodies;
    ContactTracker m_Contacts;
    int m_BodyListVersion = 0;
    bool m_WakeBodies = false;
};

} // namespace engine
