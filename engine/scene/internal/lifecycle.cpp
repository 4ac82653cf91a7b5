#include "engine/scene/internal/lifecycle.h"

#include "engine/core/per_run.h"
#include "engine/scene/internal/routine_scheduler.h"

namespace engine {
namespace {

constexpr void (Component::*STEP_CALLBACKS[STEP_COUNT])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                             &Component::OnLateFrame, &Component::OnGui};

/// The running components that override one step. Leaving makes a gap, so a walk is never disturbed.
struct StepList {
    std::vector<Component*> components;
    bool hasGaps = false;
};

} // namespace

struct Lifecycle::State {
    std::array<StepList, STEP_COUNT> steps;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> dead;
};

SceneObject& Lifecycle::CreateDormant(std::string a_Name, Scene& a_Scene, Transform* a_Parent)
{
    if (a_Parent && !a_Parent->IsAlive())
        ThrowEmptyRef();
    auto& object = *new SceneObject(std::move(a_Name));
    object.m_Dormant = true;
    if (a_Parent)
        object.m_Layer = a_Parent->GetObject().m_Layer;
    Reparent(object, a_Parent, a_Scene);
    return object;
}

SceneObject& Lifecycle::BuildDormant(const Template& a_Template, Scene& a_Scene, Transform* a_Parent)
{
    const Template::Data& data = a_Template.GetData();
    SceneObject& root = CreateDormant(data.name, a_Scene, a_Parent);
    root.m_Tag = data.tag;
    root.m_Template = a_Template;
    try {
        data.recipe(root);
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

void Lifecycle::Wake(std::span<SceneObject* const> a_Objects)
{
    for (SceneObject* object : a_Objects)
        object->m_Dormant = false;
    std::vector<Component*> affected;
    for (SceneObject* object : a_Objects)
        MarkActivity(*object, affected);
    RefreshAll(affected);
}

SceneObject& Lifecycle::Wake(SceneObject& a_Object)
{
    a_Object.m_Dormant = false;
    RefreshActivity(a_Object);
    return a_Object;
}

void Lifecycle::RefreshActivity(SceneObject& a_Object)
{
    // The whole tree is marked before any callback runs, so each of them sees the final state.
    std::vector<Component*> affected;
    MarkActivity(a_Object, affected);
    RefreshAll(affected);
}

void Lifecycle::MarkActivity(SceneObject& a_Object, std::vector<Component*>& a_Affected)
{
    const Transform* parent = a_Object.m_Transform.m_Parent;
    const bool active = a_Object.m_ActiveSelf && !a_Object.m_Dormant && !a_Object.m_Dying &&
                        (!parent || parent->GetObject().m_ActiveInHierarchy);
    if (std::exchange(a_Object.m_ActiveInHierarchy, active) == active)
        return;
    for (Component* component : a_Object.m_Components) {
        if (!active)
            RoutineScheduler::StopAll(*component);
        a_Affected.push_back(component);
    }
    for (Transform* child : a_Object.m_Transform.m_Children)
        MarkActivity(child->GetObject(), a_Affected);
}

void Lifecycle::RefreshAll(std::span<Component* const> a_Components)
{
    for (Component* component : a_Components) {
        if (component->m_Traits.builtIn && component->m_Object->m_ActiveInHierarchy)
            Refresh(*component);
    }
    for (Component* component : a_Components)
        Refresh(*component);
}

void Lifecycle::Refresh(Component& a_Component)
{
    const auto isAwake = [&] { return a_Component.m_Object->m_ActiveInHierarchy && !a_Component.m_Dying; };
    if (isAwake() && !std::exchange(a_Component.m_Created, true))
        Guarded(&a_Component, [&] { a_Component.OnComponentCreated(); });

    const bool running = isAwake() && a_Component.m_Enabled;
    if (std::exchange(a_Component.m_Running, running) == running)
        return;
    if (!running) {
        LeaveSteps(a_Component);
        Guarded(&a_Component, [&] { a_Component.OnDisabled(); });
        return;
    }
    if (a_Component.m_Started)
        JoinSteps(a_Component);
    else
        Service<State>().awaitingStart.emplace_back(a_Component);
    Guarded(&a_Component, [&] { a_Component.OnEnabled(); });
}

void Lifecycle::JoinSteps(Component& a_Component)
{
    for (std::size_t step = 0; step < STEP_COUNT; ++step) {
        if (!a_Component.m_Traits.overridesStep[step])
            continue;
        auto& components = Service<State>().steps[step].components;
        a_Component.m_StepSlots[step] = std::int32_t(components.size());
        components.push_back(&a_Component);
    }
}

void Lifecycle::LeaveSteps(Component& a_Component)
{
    for (std::size_t step = 0; step < STEP_COUNT; ++step) {
        const std::int32_t slot = std::exchange(a_Component.m_StepSlots[step], -1);
        if (slot < 0)
            continue;
        StepList& list = Service<State>().steps[step];
        list.components[std::size_t(slot)] = nullptr;
        list.hasGaps = true;
    }
}

void Lifecycle::RunStartSteps()
{
    // By index: a start step may wake more components, and they start in this pass too.
    auto& awaiting = Service<State>().awaitingStart;
    for (std::size_t i = 0; i < awaiting.size(); ++i) {
        Component* component = awaiting[i].Get();
        if (!component || !component->m_Running || std::exchange(component->m_Started, true))
            continue;
        JoinSteps(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    awaiting.clear();
}

bool Lifecycle::HasStep(Step a_Step)
{
    return std::ranges::any_of(Service<State>().steps[std::size_t(a_Step)].components, std::identity{});
}

void Lifecycle::RunStep(Step a_Step)
{
    RunStartSteps();
    const auto step = std::size_t(a_Step);
    const auto& components = Service<State>().steps[step].components;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i])
            Guarded(component, [&] { (component->*STEP_CALLBACKS[step])(); });
    }
}

void Lifecycle::Detach(SceneObject& a_Object)
{
    if (Transform* parent = std::exchange(a_Object.m_Transform.m_Parent, nullptr))
        std::erase(parent->m_Children, &a_Object.m_Transform);
    else if (a_Object.m_Scene)
        a_Object.m_Scene->RemoveRoot(a_Object);
}

void Lifecycle::Reparent(SceneObject& a_Object, Transform* a_Parent, Scene& a_Scene)
{
    Detach(a_Object);
    a_Object.m_Transform.m_Parent = a_Parent;
    if (a_Parent)
        a_Parent->m_Children.push_back(&a_Object.m_Transform);
    else
        a_Scene.AddRoot(a_Object);
    AssignScene(a_Object, a_Parent ? a_Parent->GetObject().GetScene() : a_Scene);
    a_Object.m_Transform.MarkMoved();
}

void Lifecycle::AssignScene(SceneObject& a_Object, Scene& a_Scene)
{
    if (std::exchange(a_Object.m_Scene, &a_Scene) == &a_Scene)
        return;
    for (Transform* child : a_Object.m_Transform.m_Children)
        AssignScene(child->GetObject(), a_Scene);
}

void Lifecycle::DestroyLater(Object& a_ObjectOrComponent) { Service<State>().doomed.emplace_back(a_ObjectOrComponent); }

void Lifecycle::SayFarewell(Component& a_Component)
{
    if (std::exchange(a_Component.m_Dying, true))
        return;
    Refresh(a_Component);
    if (a_Component.m_Created)
        Guarded(&a_Component, [&] { a_Component.OnComponentDestroyed(); });
    RoutineScheduler::StopAll(a_Component);
}

void Lifecycle::SayFarewell(SceneObject& a_Object)
{
    // Over copies: the callbacks may destroy components, or carry a child to safety.
    a_Object.m_Dying = true;
    for (Component* component : std::vector(a_Object.m_Components))
        SayFarewell(*component);
    for (Transform* child : std::vector(a_Object.m_Transform.m_Children)) {
        if (child->m_Parent == &a_Object.m_Transform)
            SayFarewell(child->GetObject());
    }
}

void Lifecycle::RevokeTree(SceneObject& a_Object)
{
    for (Component* component : a_Object.m_Components)
        component->Revoke();
    for (Transform* child : a_Object.m_Transform.m_Children)
        RevokeTree(child->GetObject());
    a_Object.m_Dying = true;
    a_Object.m_Transform.Revoke();
    a_Object.Revoke();
}

void Lifecycle::DestroyNow(SceneObject& a_Object)
{
    if (std::exchange(a_Object.m_Dying, true))
        return;
    RefreshActivity(a_Object);
    SayFarewell(a_Object);
    if (!a_Object.IsAlive())
        return; // A callback destroyed an ancestor, which took this tree with it.
    RevokeTree(a_Object);
    Detach(a_Object);
    Bury(std::unique_ptr<Object>(&a_Object));
}

void Lifecycle::DestroyNow(Component& a_Component)
{
    if (a_Component.m_Dying || !a_Component.IsAlive())
        return;
    SayFarewell(a_Component);
    a_Component.Revoke();
    std::erase(a_Component.m_Object->m_Components, &a_Component);
    Bury(std::unique_ptr<Object>(&a_Component));
}

void Lifecycle::Bury(std::unique_ptr<Object> a_Dead) { Service<State>().dead.push_back(std::move(a_Dead)); }

void Lifecycle::EndFrame()
{
    State& state = Service<State>();
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        Object* doomed = state.doomed[i].Get();
        if (auto* object = dynamic_cast<SceneObject*>(doomed))
            DestroyNow(*object);
        else if (doomed)
            DestroyNow(static_cast<Component&>(*doomed));
    }
    state.doomed.clear();

    for (std::size_t step = 0; step < STEP_COUNT; ++step) {
        StepList& list = state.steps[step];
        if (!std::exchange(list.hasGaps, false))
            continue;
        std::erase(list.components, nullptr);
        for (std::size_t slot = 0; slot < list.components.size(); ++slot)
            list.components[slot]->m_StepSlots[step] = std::int32_t(slot);
    }

    // Routines go first: their local variables may still refer to their owners.
    RoutineScheduler::FreeEnded();
    std::exchange(state.dead, {}).clear();
}

} // namespace engine
