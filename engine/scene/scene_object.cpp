/*
 * Creates, changes and destroys scene objects, leaving callbacks and activation to `Lifecycle`.
 * New objects are made dormant, set up and then woken, so their creation steps find them complete.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/per_run.h"
#include "engine/scene/internal/delayed_calls.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/scene_manager.h"

#include <stdexcept>

namespace engine {

SceneObject& SceneObject::Create(std::string a_Name)
{
    return Lifecycle::Wake(Lifecycle::CreateDormant(std::move(a_Name), SceneManager::SceneOfNewRoots(), nullptr));
}

SceneObject::~SceneObject()
{
    // Children and components are held by plain pointers, so they must be deleted by hand;
    // children go first.
    for (Transform* child : m_Transform.m_Children)
        delete &child->GetObject();
    for (Component* component : m_Components)
        delete component;
}

SceneObject& SceneObject::AddChild(std::string a_Name, Vector3 a_LocalPosition, Quaternion a_LocalRotation)
{
    SceneObject& child = Lifecycle::CreateDormant(std::move(a_Name), *m_Scene, &m_Transform);
    // Placed before the wake, so creation steps already see the final pose.
    child.m_Transform.SetLocalPosition(a_LocalPosition);
    child.m_Transform.SetLocalRotation(a_LocalRotation);
    return Lifecycle::Wake(child);
}

SceneObject& SceneObject::AddChild(const Template& a_Template)
{
    return Lifecycle::Wake(Lifecycle::BuildDormant(a_Template, *m_Scene, &m_Transform));
}

void SceneObject::SetLayer(int a_Layer)
{
    // `MaskOf` shifts a bit by this number, and a 32-bit mask has places 0 to 31 only.
    if (a_Layer < 0 || a_Layer > 31)
        throw std::out_of_range(fmt::format("There is no layer {}.", a_Layer));
    m_Layer = std::uint8_t(a_Layer);
}

void SceneObject::SetActive(bool a_Active)
{
    if (std::exchange(m_ActiveSelf, a_Active) != a_Active)
        Lifecycle::RefreshActivity(*this);
}

void SceneObject::KeepAcrossSceneLoads()
{
    // The whole tree moves, not just this object, since a scene holds roots.
    SceneObject& root = m_Transform.Root().GetObject();
    if (root.IsAlive() && root.m_Scene != &SceneManager::PersistentScene())
        Lifecycle::Reparent(root, nullptr, SceneManager::PersistentScene());
}

void SceneObject::Attach(Component* a_Component, ComponentTraits a_Traits)
{
    a_Component->m_Object = this;
    a_Component->m_Traits = a_Traits;
    m_Components.push_back(a_Component);
    // Must come last: it may run the creation step, which relies on the owner and traits set
    // above.
    Lifecycle::Refresh(*a_Component);
}

bool SceneObject::Hears(const Object& a_Component, Audience a_Audience) const
{
    const auto& component = static_cast<const Component&>(a_Component);
    // `Notify` asks right before each call, so a component that an earlier listener has disabled
    // is passed over.
    return a_Audience == Audience::Enabled ? component.m_Running : m_ActiveInHierarchy && !component.m_Dying;
}

bool SceneObject::SendMessage(const Message& a_Message)
{
    bool known = false;
    // `|=` does not short-circuit, so later components get the message even after one knew it.
    Notify<Component>([&](Component& a_Component) { known |= a_Component.OnMessage(a_Message); }, Audience::All);
    return known;
}

void SceneObject::ThrowMissingComponent(const std::type_info& a_Type) const
{
    throw std::logic_error(fmt::format("{} has no {}.", Describe(), TypeName(a_Type)));
}

void Destroy(SceneObject& a_Object, float a_Delay)
{
    if (a_Delay > 0)
        Service<DelayedCalls>().Add(
            a_Object, {}, [&a_Object] { Destroy(a_Object); }, a_Delay);
    else
        Lifecycle::DestroyLater(a_Object);
}

void DestroyImmediately(SceneObject& a_Object) { Lifecycle::DestroyNow(a_Object); }

} // namespace engine
