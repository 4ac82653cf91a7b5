#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {

class NavMesh;

/// Walks its object over the nearest navigation mesh to a destination. Agents take no notice of each other, but each
/// walks round the moving things that it is given, and steps out of their way when they come to it.
///
/// Disabling the agent leaves the object to others, and forgets the destination and the velocity.
class NavMeshAgent : public BuiltInComponent {
public:
    float m_Speed = 3.5f;
    float m_Acceleration = 8;

    /// In degrees per second.
    float m_AngularSpeed = 120;

    /// The agent slows down so as to come to rest this far from the end of its path.
    float m_StoppingDistance = 0;

    /// How far above the ground the object is held.
    float m_BaseOffset = 0;

    /// Whether the object is turned to face the way it goes.
    bool m_UpdateRotation = true;

    /// Something round that moves, which the navigation mesh does not know of.
    struct Obstacle {
        Ref<Transform> transform;
        float radius = 0.3f;
    };

    /// Kept at least `m_Radius` away, as seen from above. One that is gone is passed over.
    std::vector<Obstacle> m_Obstacles;
    float m_Radius = 0.3f;

    /// The agent goes as near as the mesh lets it. Ignored while the agent is disabled.
    void SetDestination(Vector3 a_Destination);

    /// The object's own position while there is none.
    Vector3 Destination() const;
    Vector3 Velocity() const { return m_Velocity; }

    /// Puts the object on the mesh near that position at once. It keeps its velocity, and forgets its destination.
    void Warp(Vector3 a_Position);

    /// For the engine's loop: moves every enabled agent.
    static void UpdateAll();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float a_DeltaTime);
    Vector3 DesiredVelocity(Vector3 a_Position, float a_DeltaTime);
    Vector3 KeepingClear(Vector3 a_Position, Vector3 a_Velocity) const;
    NavMesh* FindMesh(Vector3 a_Position);

    Ref<NavMesh> m_Mesh;
    std::optional<Vector3> m_Destination;
    Vector3 m_Velocity;
};

} // namespace engine
