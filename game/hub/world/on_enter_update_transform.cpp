/*
 * Eases one transform towards set values when the hub's controller enters a trigger, and towards
 * the values noted on entry when it leaves. Both ways share one routine, so a new ease replaces
 * the one still running.
 */
#include "game/hub/world/on_enter_update_transform.h"

#include "game/hub/utilities/timed_blend.h"
#include "game/hub/walking/corvel_hub_controller.h"

using namespace engine;

namespace Corvel {

void OnEnterUpdateTransform::OnTriggerEnter(Collider& a_Other)
{
    if (!a_Other.GetComponent<CorvelHubController>())
        return;
    m_savedDefaultHeight = m_TransformToUpdate->LocalPosition().y;
    m_savedDefaultRotation = m_TransformToUpdate->LocalEulerAngles();
    m_savedDefaultScale = m_TransformToUpdate->LocalScale();
    UpdateTargetTransform(m_targetHeight, m_targetRotation, m_targetScale);
}

void OnEnterUpdateTransform::OnTriggerExit(Collider& a_Other)
{
    if (a_Other.GetComponent<CorvelHubController>())
        UpdateTargetTransform(m_savedDefaultHeight, m_savedDefaultRotation, m_savedDefaultScale);
}

void OnEnterUpdateTransform::UpdateTargetTransform(float a_Height, Vector3 a_Rotation, Vector3 a_Scale)
{
    const Ref<Transform> target = m_TransformToUpdate;
    // The ease starts from where the object stands now. If a rise from 0 to 4 is cut short at 1,
    // the way back runs from 1 to 0 and still takes the full duration.
    const float height = target->LocalPosition().y;
    const Vector3 rotation = target->LocalEulerAngles(), scale = target->LocalScale();
    StopRoutine(m_lerpRoutine);
    // The start and target values are copied, because the routine outlives this call. The three
    // switches are read through the object at each step.
    m_lerpRoutine = StartRoutine(TimedBlend(m_duration, [=, this](float a_Share) {
        if (m_updatePosition)
            target->SetLocalPosition(target->LocalPosition().WithY(Lerp(height, a_Height, a_Share)));
        if (m_updateRotation)
            target->SetLocalEulerAngles(Lerp(rotation, a_Rotation, a_Share));
        if (m_updateScale)
            target->SetLocalScale(Lerp(scale, a_Scale, a_Share));
    }));
}

} // namespace Corvel
