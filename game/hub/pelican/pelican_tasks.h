#pragma once

#include "engine/core/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/routine.h"

namespace Corvel {

class AI_Pelican;
class Idle_Task;

/// Something for the pelican to do until it hands over to another task. It drives one pelican at a time.
class AI_Pelican_Task : public engine::DataAsset {
public:
    /// The callback, if any, tells of the handing over. A routine that the task is still running goes on.
    void DoTask(AI_Pelican& a_PelicanAI, engine::Delegate<void()> a_Callback);

protected:
    virtual engine::Routine TaskRoutine() = 0;

    /// Keeps the animator's "Speed" in step with the agent.
    void UpdateAnimatorSpeed() const;

    engine::Ref<AI_Pelican> m_pelicanAI;
    engine::Delegate<void()> m_callback;
    engine::RoutineHandle m_taskRoutine;

private:
    void OnDisabled() override;
};

/// Walks to the point of the path that the boy was nearest to a moment ago, until he stands still.
class Follow_Task : public AI_Pelican_Task {
public:
    float m_followDelay = 1;
    float m_followSpeed = 3.5f;

    /// Used while the boy is farther away than the distance.
    float m_catchUpSpeed = 5;
    float m_catchUpDistance = 5;
    engine::Ref<Idle_Task> m_idleTask;

    /// A boy who moves no more than this during one delay is standing still.
    float m_transitionToIdleThreshold = 0.1f;

private:
    engine::Routine TaskRoutine() override;
    engine::Routine FollowAfterDelay(float a_PathPosition, engine::Vector3 a_CorvelPosition);

    float m_originalSpeed = 0;
};

/// Waits until the boy walks off, and now and then a while longer.
class Idle_Task : public AI_Pelican_Task {
public:
    /// How likely the idle is to last for at least `m_animationTime`.
    float m_chanceToAnimate = 0;
    float m_animationTime = 0;
    engine::Ref<Follow_Task> m_followTask;
    float m_startFollowDistance = 0.2f;

private:
    engine::Routine TaskRoutine() override;
};

} // namespace Corvel
