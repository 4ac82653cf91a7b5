/*
 * Small behaviours for trying out physics and animation events in a scene. The spawner runs a
 * routine that wakes once per frame and counts up to its interval, the shooter builds a cube from
 * components at a click, and the receiver accepts one named message.
 */
#include "framework/dev_tools/test_behaviours/cube_behaviours.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/resources.h"

using namespace engine;

namespace QNT {
namespace {

constexpr float AIM_DISTANCE = 10;

} // namespace

void CubeSpawner::OnStart()
{
    if (CubeTemplate)
        StartRoutine(SpawnLoop());
}

Routine CubeSpawner::SpawnLoop()
{
    for (float timer = 0;;) {
        timer += Time::Delta();
        // The timer restarts from 0 and drops the excess, so a long frame yields one cube at most.
        // With an interval of 0.5 and frames of 0.2 seconds, a cube comes at every third frame.
        if (timer > Interval) {
            timer = 0;
            Instantiate(CubeTemplate, GetTransform().Position(), Random::Shared().Rotation());
        }
        co_await NextFrame{};
    }
}

void FPSControllerShoot::OnFrame()
{
    const Camera* camera = Input::GetMouseButtonDown(MouseButton::Left) ? Camera::Main() : nullptr;
    if (!camera)
        return;
    const Vector3 target = camera->ScreenToWorldPoint(ToVector3(Input::MousePosition()).WithZ(AIM_DISTANCE));

    SceneObject& cube = SceneObject::Create("Cube");
    cube.GetTransform().SetPosition(camera->GetTransform().Position());
    cube.GetTransform().LookAt(target);
    cube.AddComponent<MeshRenderer>(Resources::Shared("Cube", MakeCubeMesh));
    cube.AddComponent<BoxCollider>();
    // The direction is normalised so that `velocity` alone sets the strength of the push.
    cube.AddComponent<RigidBody>().AddRelativeForce((target - GetTransform().Position()).Normalised() * velocity);
}

bool EventReceiver::OnMessage(const Message& a_Message)
{
    const bool known = a_Message.name == "NewEvent";
    if (known)
        NewEvent(a_Message);
    // False for other names tells the caller that the message was not handled here.
    return known;
}

} // namespace QNT
