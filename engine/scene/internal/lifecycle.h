#pragma once

#include "engine/scene/scene.h"

#include <span>

namespace engine {

/// Takes objects and components through their lives: waking, the per-frame steps, and destruction.
///
/// Nothing is freed before `EndFrame`, so a plain pointer taken during a frame stays safe to look at
/// for the rest of it, whatever the callbacks destroy.
class Lifecycle {
public:
    /// A dormant object: a child of `a_Parent`, or else a root of `a_Scene`.
    static SceneObject& CreateDormant(std::string a_Name, Scene& a_Scene, Transform* a_Parent);
    static SceneObject& BuildDormant(const Template& a_Template, Scene& a_Scene, Transform* a_Parent);
    static void Wake(std::span<SceneObject* const> a_Objects);
    static SceneObject& Wake(SceneObject& a_Object);

    /// Runs the callbacks that are due after an object's switch or parent has changed.
    static void RefreshActivity(SceneObject& a_Object);

    /// The same for one component.
    static void Refresh(Component& a_Component);

    static void Reparent(SceneObject& a_Object, Transform* a_Parent, Scene& a_Scene);

    static void RunStartSteps();
    static void RunStep(Step a_Step);
    static bool HasStep(Step a_Step);

    static void DestroyLater(Object& a_ObjectOrComponent);
    static void DestroyNow(SceneObject& a_Object);
    static void DestroyNow(Component& a_Component);

    /// Keeps something that is already revoked until the end of the frame.
    static void Bury(std::unique_ptr<Object> a_Dead);

    /// Carries out the frame's destructions and frees the dead.
    static void EndFrame();

private:
    struct State;

    static void MarkActivity(SceneObject& a_Object, std::vector<Component*>& a_Affected);
    static void RefreshAll(std::span<Component* const> a_Components);
    static void JoinSteps(Component& a_Component);
    static void LeaveSteps(Component& a_Component);
    static void Detach(SceneObject& a_Object);
    static void AssignScene(SceneObject& a_Object, Scene& a_Scene);
    static void SayFarewell(Component& a_Component);
    static void SayFarewell(SceneObject& a_Object);
    static void RevokeTree(SceneObject& a_Object);
};

} // namespace engine
