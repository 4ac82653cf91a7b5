#pragma once

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <string_view>

namespace engine {

/// A behaviour on a scene object. Made only by `SceneObject::AddComponent`; the constructor runs
/// before the component has its object, so set-up belongs in `OnComponentCreated`.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *m_Object; }
    Transform& GetTransform() const { return m_Object->GetTransform(); }
    const std::string& Name() const { return m_Object->Name(); }

    /// Null when the object has none.
    template <class T> T* GetComponent() const { return m_Object->GetComponent<T>(); }

    /// Throws when the object has none.
    template <class T> T& RequireComponent() const { return m_Object->RequireComponent<T>(); }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool a_Enabled);

    /// True between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Runs the routine's first step now. It ends when the object is deactivated or the component
    /// destroyed, but not when the component is only disabled. On an inactive object this is an error.
    RoutineHandle StartRoutine(Routine a_Routine);

    /// A routine that is stopped in the middle of a step finishes the step and is never resumed.
    void StopRoutine(RoutineHandle a_Routine);
    void StopAllRoutines();

    /// Calls back after a delay in game time, even when the object is inactive by then, and no
    /// sooner than the next frame. Pending calls die with the component.
    void Invoke(std::function<void()> a_Call, float a_Delay);

    /// The same for a message by name to this component's `OnMessage`.
    void Invoke(std::string a_Message, float a_Delay);

    /// Cancels the pending messages of that name, or without a name every pending call.
    void CancelInvoke(std::string_view a_Message = {});

    std::string Describe() const override;

    // The life of a component, in order. Only the engine calls these; overrides may be private.

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnComponentCreated() {}
    virtual void OnEnabled() {}

    /// Once, before the first of the steps below.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// The immediate-mode GUI pass.
    virtual void OnGui() {}
    virtual void OnDisabled() {}

    /// Only if `OnComponentCreated` has run.
    virtual void OnComponentDestroyed() {}

    // These reach every component of an active object, enabled or not.

    /// Answers whether the component knows the message.
    virtual bool OnMessage(const Message&) { return false; }
    virtual void OnApplicationPause(bool /*a_Paused*/) {}
    virtual void OnApplicationFocus(bool /*a_Focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    SceneObject* m_Object = nullptr;
    RoutineState* m_FirstRoutine = nullptr;
    std::array<std::int32_t, STEP_COUNT> m_StepSlots{-1, -1, -1, -1};
    ComponentTraits m_Traits;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
};

/// Base of the engine's own components. In a tree that wakes they are created and enabled before all
/// others, so that a creation step can rely on cameras, animators and bodies wherever they are.
class BuiltInComponent : public Component {};

/// Destroys a component at the end of the frame.
void Destroy(Component& a_Component);
void DestroyImmediately(Component& a_Component);

template <class T> constexpr ComponentTraits ComponentTraits::Of()
{
    // An inherited step still has the base's type; an override has another, or is out of reach.
    using Inherited = void (Component::*)();
    constexpr bool fixed = !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
    constexpr bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool late = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    constexpr bool gui = !requires { requires std::same_as<decltype(&T::OnGui), Inherited>; };
    return {{fixed, frame, late, gui}, std::derived_from<T, BuiltInComponent>};
}

} // namespace engine
