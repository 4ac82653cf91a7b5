/*
 * Searches and changes a transform together with what lies below it, and resets a transform to its
 * parent's frame.
 */
#include "framework/core/extensions/transform_extensions.h"

namespace QNT::TransformExtensions {

using namespace engine;

Transform* FindChildRecursively(Transform& a_Transform, std::string_view a_Name)
{
    // The transform's own name is tested first, so it wins over a descendant of the same name.
    return a_Transform.GetObject().Name() == a_Name ? &a_Transform : a_Transform.Find(a_Name);
}

void SetLayerRecursively(Transform& a_Transform, int a_Layer)
{
    a_Transform.GetObject().SetLayer(a_Layer);
    for (Transform* child : a_Transform.Children())
        SetLayerRecursively(*child, a_Layer);
}

void SetActiveRecursively(Transform& a_Transform, bool a_NewState)
{
    a_Transform.GetObject().SetActive(a_NewState);
    // Waking a child can add children or take them away.
    const std::vector<Ref<Transform>> children(a_Transform.Children().begin(), a_Transform.Children().end());
    // The copied references turn empty when a child is destroyed meanwhile, hence the test.
    // Children added during the walk are not visited.
    for (const Ref<Transform>& child : children) {
        if (child)
            SetActiveRecursively(*child, a_NewState);
    }
}

void ResetLocalPositionScaleRotation(Transform& a_Transform)
{
    // Only local values change, so the object ends up exactly where its parent is, with the
    // parent's rotation and scale.
    a_Transform.SetLocalScale(Vector3::ONE);
    a_Transform.SetLocalPosition(Vector3::ZERO);
    a_Transform.SetLocalRotation(Quaternion::IDENTITY);
}

} // namespace QNT::TransformExtensions
