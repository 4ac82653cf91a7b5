#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/navigation/internal/walkable_surface.h"

namespace engine {

namespace {

/// How far from an object or a destination the mesh is looked for.
constexpr float SEARCH_DISTANCE = 100;

constexpr float ARRIVAL_DISTANCE = 0.01f;

/// How far beyond an obstacle's edge the agent begins to turn aside.
constexpr float LOOK_AHEAD = 1.2f;

/// Below this speed the direction of travel is too unsteady to face.
constexpr float MIN_TURNING_SPEED = 0.05f;

struct ActiveAgents {
    std::vector<NavMeshAgent*> agents;
};

} // namespace

void NavMeshAgent::SetDestination(Vector3 a_Destination)
{
    if (!a_Destination.IsFinite())
        Log::Error("A navigation agent was given a destination that is not finite.", this);
    else if (IsEnabled())
        m_Destination = a_Destination;
}

Vector3 NavMeshAgent::Destination() const { return m_Destination.value_or(GetTransform().Position()); }

void NavMeshAgent::Warp(Vector3 a_Position)
{
    m_Destination.reset();
    m_Mesh = nullptr;
    NavMesh* mesh = FindMesh(a_Position);
    const auto point = mesh ? mesh->Surface().NearestPoint(a_Position, SEARCH_DISTANCE) : std::nullopt;
    GetTransform().SetPosition(point ? *point + Vector3::UP * m_BaseOffset : a_Position);
}

void NavMeshAgent::UpdateAll()
{
    const auto* active = FindService<ActiveAgents>();
    if (!active || Time::Delta() <= 0)
        return;
    for (NavMeshAgent* agent : active->agents)
        Guarded(agent, [agent] { agent->Advance(Time::Delta()); });
}

void NavMeshAgent::OnEnabled() { Service<ActiveAgents>().agents.push_back(this); }

void NavMeshAgent::OnDisabled()
{
    std::erase(Service<ActiveAgents>().agents, this);
    m_Destination.reset();
    m_Velocity = {};
}

void NavMeshAgent::Advance(float a_DeltaTime)
{
    // Starting from the transform every frame lets the game move the object too.
    Transform& transform = GetTransform();
    const Vector3 feet = transform.Position() - Vector3::UP * m_BaseOffset;
    NavMesh* mesh = FindMesh(feet);
    const auto start = mesh ? mesh->Surface().NearestPoint(feet, SEARCH_DISTANCE) : std::nullopt;
    if (!start) {
        m_Velocity = {};
        return;
    }

    const Vector3 desired = KeepingClear(*start, DesiredVelocity(*start, a_DeltaTime));
    const Vector3 velocity = MoveTowards(m_Velocity.WithY(0), desired, m_Acceleration * a_DeltaTime);
    const Vector3 end = velocity == Vector3::ZERO ? *start : mesh->Surface().Slide(*start, velocity * a_DeltaTime);
    m_Velocity = (end - *start) / a_DeltaTime;
    transform.SetPosition(end + Vector3::UP * m_BaseOffset);

    if (m_UpdateRotation && velocity.Length() > MIN_TURNING_SPEED) {
        const Quaternion heading = Quaternion::LookRotation(velocity);
        transform.SetRotation(RotateTowards(transform.Rotation(), heading, m_AngularSpeed * a_DeltaTime));
    }
}

Vector3 NavMeshAgent::DesiredVelocity(Vector3 a_Position, float a_DeltaTime)
{
    if (!m_Destination)
        return {};

    Vector3 direction, previous = a_Position;
    float remaining = -m_StoppingDistance;
    for (const Vector3& corner : m_Mesh->Surface().FindPath(a_Position, *m_Destination, SEARCH_DISTANCE)) {
        const Vector3 leg = (corner - previous).WithY(0);
        if (direction == Vector3::ZERO && leg.Length() > ARRIVAL_DISTANCE)
            direction = leg.Normalised();
        remaining += leg.Length();
        previous = corner;
    }
    if (remaining <= ARRIVAL_DISTANCE)
        return {};

    // The fastest speed from which whole frames of braking still end at the goal.
    const float brake = m_Acceleration * a_DeltaTime / 2;
    const float stoppable = std::sqrt(brake * brake + 2 * m_Acceleration * remaining) - brake;
    return direction * std::min({m_Speed, stoppable, remaining / a_DeltaTime});
}

Vector3 NavMeshAgent::KeepingClear(Vector3 a_Position, Vector3 a_Velocity) const
{
    for (const Obstacle& obstacle : m_Obstacles) {
        if (!obstacle.transform)
            continue;
        const Vector3 away = (a_Position - obstacle.transform->Position()).WithY(0);
        const float distance = away.Length(), reach = obstacle.radius + m_Radius;
        if (distance >= reach + LOOK_AHEAD)
            continue;
        const Vector3 outward = distance > 0.001f ? away / distance : -GetTransform().Forward().WithY(0).Normalised();

        // Heading in: the part that closes is turned along the edge, on the side that the heading leans to, the
        // more the nearer it is. At the edge nothing closes any more.
        const float closing = -Dot(a_Velocity, outward);
        if (closing > 0) {
            const Vector3 across = Cross(Vector3::UP, outward);
            const Vector3 aside = Dot(across, a_Velocity) >= 0 ? across : -across;
            const float nearness = std::min(1.0f, InverseLerp(reach + LOOK_AHEAD, reach, distance));
            a_Velocity += (outward + aside) * (closing * nearness);
        }

        // Within reach, because the obstacle came to it: it steps back out.
        if (distance < reach)
            a_Velocity += outward * (m_Speed * std::min(1.0f, 2 * (reach - distance) / reach));
    }
    return a_Velocity.Length() > m_Speed ? a_Velocity.Normalised() * m_Speed : a_Velocity;
}

NavMesh* NavMeshAgent::FindMesh(Vector3 a_Position)
{
    if (!m_Mesh || !m_Mesh->IsActiveAndEnabled())
        m_Mesh = NavMesh::Nearest(a_Position, SEARCH_DISTANCE);
    return m_Mesh.Get();
}

} // namespace engine
