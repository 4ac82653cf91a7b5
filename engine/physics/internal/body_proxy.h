#pragma once

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

/// An active rigid body as the world knows it: the library's body, and the poses of the last two steps.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& a_Body);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null for scenery.
    static BodyProxy* Of(const btCollisionObject& a_Object);

    RigidBody& GetBody() const { return m_Body; }
    bool IsDynamic() const { return !m_Body.IsKinematic(); }

    /// The same object for as long as the proxy lives, so a joint may hold it. Its origin is the centre of mass,
    /// and its axes are the transform's.
    btRigidBody& BulletBody() { return m_Bullet; }

    /// False until the first step, before which the body has no mass and no centre.
    bool IsInSimulation() const { return m_Shape != nullptr; }

    /// From the transform's origin, in world units along the transform's axes.
    Vector3 CentreOfMass() const { return m_CentreOfMass; }

    /// Takes over whatever the game has done to the transform since `ShowPose`.
    void AdoptTransform();

    /// Gives the transform a pose between the last step's (0) and this one's (1).
    void ShowPose(float a_Fraction);

    // One step, in order.

    /// Names one of the body's solid colliders.
    void OfferPart(ColliderProxy& a_Collider);
    void BeginStep(bool a_Wake);
    void EndStep();

    /// The collider behind a child index of the library's contact points.
    Collider* PartCollider(int a_Index) const;
    Vector3 VelocityBeforeStep() const { return m_VelocityBeforeStep; }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };

    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        Pose pose;
        Bounds bounds;

        bool Matches(const Part& a_Other) const;
    };

    /// What takes a new entry into the simulation to change.
    struct Makeup {
        Surface surface;
        float mass = 0;
        bool kinematic = false;
        bool frozenRotation = false;

        bool operator==(const Makeup&) const = default;
    };

    Pose TransformPose() const;
    btTransform ToBulletPose(const Pose& a_Pose) const;
    void Rebuild();
    void StopAtThinScenery();

    RigidBody& m_Body;
    PhysicsWorld& m_World;
    std::vector<Part> m_Parts;
    std::vector<Part> m_OfferedParts;
    std::unique_ptr<btCompoundShape> m_Shape;
    btRigidBody m_Bullet{0, nullptr, nullptr};
    Makeup m_Makeup;
    Vector3 m_CentreOfMass;
    float m_InnerRadius = 0;
    Pose m_Previous, m_Current, m_Shown;
    Vector3 m_VelocityBeforeStep;
    bool m_WasMoved = true;
};

} // namespace engine
