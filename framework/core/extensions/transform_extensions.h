#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// The recursive operations include the transform itself, and take parents before children.
namespace TransformExtensions {

/// Null when no object has exactly that name.
engine::Transform* FindChildRecursively(engine::Transform& a_Transform, std::string_view a_Name);
void SetLayerRecursively(engine::Transform& a_Transform, int a_Layer);
void SetActiveRecursively(engine::Transform& a_Transform, bool a_NewState);
void ResetLocalPositionScaleRotation(engine::Transform& a_Transform);

} // namespace TransformExtensions

namespace Predicate {

/// For `std::erase_if` over a list of objects or components: destroys and removes every one.
template <class T> bool RemoveAndDestroy(const engine::Ref<T>& a_Instance)
{
    if (a_Instance)
        engine::Destroy(*a_Instance);
    return true;
}

} // namespace Predicate
} // namespace QNT
