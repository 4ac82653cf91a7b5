/*
 * Chases the boy by giving a navigation agent his current position each frame, and passes the
 * agent's speed to the animator. `DunesCorvel` calls `Warp` when a reset volume moves the boy, so
 * that the pelican jumps by the same offset.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace Corvel {

/// The pelican, hurrying down the dunes after the boy.
class DunesMrOmbry : public engine::Component {
public:
    engine::Ref<engine::Transform> m_Corvel;

    void Warp(engine::Vector3 a_Position) { m_NavMeshAgent->Warp(a_Position); }

private:
    void OnComponentCreated() override
    {
        m_NavMeshAgent = RequireComponent<engine::NavMeshAgent>();
        m_Animator = RequireComponent<engine::Animator>();
    }

    void OnFrame() override
    {
        m_NavMeshAgent->SetDestination(m_Corvel->Position());
        m_Animator->SetFloat("Speed", m_NavMeshAgent->Velocity().Length());
    }

    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    engine::Ref<engine::Animator> m_Animator;
};

} // namespace Corvel
