#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavMeshAgent;
class SplinePath;
} // namespace engine

namespace Corvel {

class AI_Pelican_Task;

/// The pelican's mind in a hub. It starts one task, and hosts the routines of that and of those that follow.
class AI_Pelican : public engine::Component {
public:
    /// Marks where he is walking to.
    engine::Ref<engine::Transform> m_transformToUpdate;
    engine::Ref<engine::NavMeshAgent> m_navAgent;
    engine::Ref<engine::Animator> m_pelicanAnimator;
    engine::Ref<engine::SplinePath> m_aiPath;
    engine::Ref<engine::Transform> m_corvelTransform;
    engine::Ref<AI_Pelican_Task> m_startingTask;

    engine::Transform& TransformToUpdate() const { return *m_transformToUpdate; }
    engine::NavMeshAgent& NavMeshAgent() const { return *m_navAgent; }
    engine::Animator& PelicanAnimator() const { return *m_pelicanAnimator; }
    engine::SplinePath& PathToFollow() const { return *m_aiPath; }
    engine::Transform& CorvelTransform() const { return *m_corvelTransform; }

private:
    void OnStart() override;
};

/// Shifts an object's local position for as long as it is enabled.
class PelicanAnimationAdjuster : public engine::Component {
public:
    engine::Ref<engine::Transform> m_TargetTransform;
    engine::Vector3 m_Offset;

private:
    void OnEnabled() override { Shift(m_Offset); }
    void OnDisabled() override { Shift(-m_Offset); }
    void Shift(engine::Vector3 a_Offset);
};

} // namespace Corvel
