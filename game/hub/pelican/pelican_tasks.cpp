/*
 * Runs the pelican as two tasks that hand him to each other: one trails the boy along the path,
 * the other waits for him to leave. DoTask starts a task's routine on the pelican component, so
 * both tasks share his routine list, agent and animator. When following ends, it clears that list
 * before the idle task adds to it.
 */
#include "game/hub/pelican/pelican_tasks.h"

#include "engine/animation/animator.h"
#include "engine/animation/spline_path.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/hub/pelican/ai_pelican.h"

using namespace engine;

namespace Corvel {

void AI_Pelican_Task::DoTask(AI_Pelican& a_PelicanAI, Delegate<void()> a_Callback)
{
    m_pelicanAI = a_PelicanAI;
    m_callback = std::move(a_Callback);
    m_taskRoutine = a_PelicanAI.StartRoutine(TaskRoutine());
}

void AI_Pelican_Task::OnDisabled()
{
    if (m_pelicanAI && m_taskRoutine)
        m_pelicanAI->StopRoutine(std::exchange(m_taskRoutine, nullptr));
}

void AI_Pelican_Task::UpdateAnimatorSpeed() const
{
    constexpr float DAMP_TIME = 0.1f;
    const float speed = m_pelicanAI->NavMeshAgent().Velocity().Length();
    m_pelicanAI->PelicanAnimator().SetFloat("Speed", speed, DAMP_TIME, Time::Delta());
}

Routine Follow_Task::TaskRoutine()
{
    m_originalSpeed = m_pelicanAI->NavMeshAgent().m_Speed;
    for (;;) {
        const Vector3 corvel = m_pelicanAI->CorvelTransform().Position();
        // One delayed step starts per frame, so at 60 frames a second and a delay of 1 about 60
        // wait side by side, replaying the boy's track a second late.
        m_pelicanAI->StartRoutine(FollowAfterDelay(m_pelicanAI->PathToFollow().FindClosestPoint(corvel), corvel));
        co_await NextFrame{};
    }
}

Routine Follow_Task::FollowAfterDelay(float a_PathPosition, Vector3 a_CorvelPosition)
{
    co_await WaitForSeconds{m_followDelay};

    AI_Pelican& pelican = *m_pelicanAI;
    NavMeshAgent& agent = pelican.NavMeshAgent();
    pelican.TransformToUpdate().SetPosition(pelican.PathToFollow().EvaluatePosition(a_PathPosition));
    agent.SetDestination(pelican.TransformToUpdate().Position());

    const Vector3 corvel = pelican.CorvelTransform().Position();
    const bool isBehind = Distance(corvel, pelican.GetTransform().Position()) > m_catchUpDistance;
    agent.m_Speed = isBehind ? m_catchUpSpeed : m_followSpeed;
    UpdateAnimatorSpeed();
    if (Distance(corvel, a_CorvelPosition) > m_transitionToIdleThreshold)
        co_return;

    // Other delayed steps are still waiting and could hand over again. They must be stopped before
    // the idle task starts, or its routine would be stopped with them.
    m_taskRoutine = nullptr;
    pelican.StopAllRoutines();
    if (m_callback)
        m_callback();
    agent.m_Speed = m_originalSpeed;
    m_idleTask->DoTask(pelican, nullptr);
}

Routine Idle_Task::TaskRoutine()
{
    const Vector3 stood = m_pelicanAI->CorvelTransform().Position();
    // With a chance of 0.3, a draw of 0.8 leaves 0.2 and he lingers; a draw of 0.5 does not.
    const bool lingers = 1 - Random::Shared().Value() < m_chanceToAnimate;
    const double earliestEnd = Time::PreciseNow() + (lingers ? m_animationTime : 0);
    // Lingering holds him even if the boy has already walked off.
    while (Time::PreciseNow() < earliestEnd ||
           Distance(m_pelicanAI->CorvelTransform().Position(), stood) < m_startFollowDistance) {
        UpdateAnimatorSpeed();
        co_await NextFrame{};
    }
    if (m_callback)
        m_callback();
    m_followTask->DoTask(*m_pelicanAI, nullptr);
}

} // namespace Corvel
