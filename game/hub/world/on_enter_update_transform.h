#pragma once

#include "engine/physics/contacts.h"

namespace Corvel {

/// Eases another object's local height, angles and scale to set values while the boy is inside the collider
/// beside it, and back when he leaves.
class OnEnterUpdateTransform : public engine::Component, public engine::ITriggerListener {
public:
    engine::Ref<engine::Transform> m_TransformToUpdate;

    /// Of each ease, in game time.
    float m_duration = 1;
    bool m_updatePosition = false;
    float m_targetHeight = 0;

    /// The angles are eased as plain numbers, from their values in 0..360.
    bool m_updateRotation = true;
    engine::Vector3 m_targetRotation;
    bool m_updateScale = false;
    engine::Vector3 m_targetScale = engine::Vector3::ONE;

private:
    void OnComponentCreated() override { RequireComponent<engine::Collider>().m_IsTrigger = true; }
    void OnTriggerEnter(engine::Collider& a_Other) override;
    void OnTriggerExit(engine::Collider& a_Other) override;
    void UpdateTargetTransform(float a_Height, engine::Vector3 a_Rotation, engine::Vector3 a_Scale);

    float m_savedDefaultHeight = 0;
    engine::Vector3 m_savedDefaultRotation;
    engine::Vector3 m_savedDefaultScale;
    engine::RoutineHandle m_lerpRoutine;
};

} // namespace Corvel
