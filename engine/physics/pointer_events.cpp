/*
 * Tells an object when the pointer is pressed on it and when that press ends, looking for the
 * target only at the press. The interface comes first: a press over it finds no object.
 */
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"

namespace engine {
namespace {

struct PointerPress {
    Ref<SceneObject> target;
};

SceneObject* ObjectUnderPointer()
{
    const Camera* camera = Camera::Main();
    if (!camera || UserInterface::IsPointerOverUi())
        return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), camera->m_FarClipPlane,
                                      camera->m_CullingMask & DEFAULT_RAYCAST_LAYERS);
    return hit ? &hit->collider->GetObject() : nullptr;
}

} // namespace

void Physics::SendPointerEvents()
{
    const ButtonState pointer = Input::Pointer();
    if (!pointer.Changed())
        return;
    Ref<SceneObject>& target = Service<PointerPress>().target;
    if (pointer.held)
        target = ObjectUnderPointer();
    // On release this is still the object that was pressed, even if the pointer has left it. It is
    // empty if the press hit nothing or the object is gone.
    if (target) {
        target->Notify<IColliderPointerListener>(std::mem_fn(
            pointer.held ? &IColliderPointerListener::OnPointerPressed : &IColliderPointerListener::OnPointerReleased));
    }
}

} // namespace engine
