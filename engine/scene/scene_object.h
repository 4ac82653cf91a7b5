#pragma once

#include "engine/core/flags.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(int a_Layer) { return LayerMask{1} << a_Layer; }

/// The layers that the engine gives a meaning; the content numbers its own from `FIRST_FREE_LAYER`.
inline constexpr int DEFAULT_LAYER = 0, IGNORE_RAYCAST_LAYER = 2, UI_LAYER = 5, FIRST_FREE_LAYER = 8;

inline constexpr std::string_view UNTAGGED = "Untagged";

/// A root with all the `DontSave` bits outlives its scene, and searches by type pass it over.
enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
ENGINE_BIT_FLAGS(HideFlags);

/// A call by name, from authored data such as an animation event.
struct Message {
    std::string_view name;
    std::string_view text;
    float number = 0;
};

enum class Step { Fixed, Frame, Late, Gui };
inline constexpr std::size_t STEP_COUNT = 4;

/// What the loop knows of a component's type.
struct ComponentTraits {
    template <class T> static constexpr ComponentTraits Of();

    std::array<bool, STEP_COUNT> overridesStep{};
    bool builtIn = false;
};

/// A named node of a scene that owns its components and its children.
///
/// While a scene or a template is being built its objects are dormant: no callback runs, so fields can
/// be wired in any order. The tree then wakes as a whole.
class SceneObject : public Object {
public:
    /// A new, empty and active root in the active scene.
    static SceneObject& Create(std::string a_Name = "New Object");

    ~SceneObject() override;

    /// A new, empty child on this object's layer; dormant if this object is.
    SceneObject& AddChild(std::string a_Name, Vector3 a_LocalPosition = {}, Quaternion a_LocalRotation = {});

    /// A child made from a template; dormant if this object is.
    SceneObject& AddChild(const Template& a_Template);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string a_Name) { m_Name = std::move(a_Name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string_view a_Tag) { m_Tag = a_Tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int a_Layer);
    HideFlags GetHideFlags() const { return m_HideFlags; }
    void SetHideFlags(HideFlags a_Flags) { m_HideFlags = a_Flags; }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    /// The recipe that this object was made from, if any.
    const Template& GetTemplate() const { return m_Template; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool a_Active);

    /// Moves the object's root into the scene that no load ever replaces.
    void KeepAcrossSceneLoads();

    /// On an active object the creation step runs inside this call; otherwise at the first activation.
    template <class T, class... Args> T& AddComponent(Args&&... a_Args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(a_Args)...);
        T& component = *owned;
        Attach(owned.release(), ComponentTraits::Of<T>());
        return component;
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T> T* GetComponent() const
    {
        for (Component* component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    /// Throws std::logic_error when there is none.
    template <class T> T& RequireComponent() const
    {
        T* component = GetComponent<T>();
        if (!component)
            ThrowMissingComponent(typeid(T));
        return *component;
    }

    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object and below it, depth first. Children that are switched off count only on request.
    template <class T> std::vector<T*> GetComponentsInChildren(bool a_IncludeInactive = false) const
    {
        std::vector<T*> found;
        CollectBelow(found, a_IncludeInactive);
        return found;
    }

    template <class T> T* GetComponentInChildren(bool a_IncludeInactive = false) const
    {
        const std::vector<T*> found = GetComponentsInChildren<T>(a_IncludeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// On this object or the nearest ancestor that has one, active or not.
    template <class T> T* GetComponentInParent() const
    {
        if (T* component = GetComponent<T>())
            return component;
        return m_Transform.Parent() ? m_Transform.Parent()->GetObject().GetComponentInParent<T>() : nullptr;
    }

    /// Which components `Notify` reaches. An inactive object's are never reached.
    enum class Audience { Enabled, All };

    /// Calls `a_Call(listener)` for each component that implements `Listener`, and answers whether
    /// there was one. Exceptions are logged.
    template <class Listener, class Call> bool Notify(Call&& a_Call, Audience a_Audience = Audience::Enabled)
    {
        bool reached = false;
        for (Listener* listener : GetComponents<Listener>()) {
            const auto* component = dynamic_cast<const Object*>(listener);
            if (Hears(*component, a_Audience)) {
                reached = true;
                Guarded(component, [&] { a_Call(*listener); });
            }
        }
        return reached;
    }

    /// Offers a message to every component, and answers whether any knew it.
    bool SendMessage(const Message& a_Message);

    std::string Describe() const override { return "\"" + m_Name + "\""; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string a_Name) : m_Transform(*this), m_Name(std::move(a_Name)) {}

    /// Takes ownership.
    void Attach(Component* a_Component, ComponentTraits a_Traits);
    bool Hears(const Object& a_Component, Audience a_Audience) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& a_Type) const;

    template <class T> void Collect(std::vector<T*>& a_Found) const
    {
        for (Component* component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component))
                a_Found.push_back(match);
        }
    }

    template <class T> void CollectBelow(std::vector<T*>& a_Found, bool a_IncludeInactive) const
    {
        Collect(a_Found);
        for (const Transform* child : m_Transform.Children()) {
            if (a_IncludeInactive || child->GetObject().IsActiveSelf())
                child->GetObject().CollectBelow(a_Found, a_IncludeInactive);
        }
    }

    Transform m_Transform;
    std::vector<Component*> m_Components; ///< Owned; plain pointers keep `Component` incomplete here.
    Scene* m_Scene = nullptr;
    std::size_t m_RootSlot = 0;
    std::string m_Name;
    std::string m_Tag{UNTAGGED};
    Template m_Template;
    std::uint8_t m_Layer = DEFAULT_LAYER;
    HideFlags m_HideFlags = HideFlags::None;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dormant = false;
    bool m_Dying = false;
};

/// Destroys an object with its children at the end of the frame, or of the frame in which a delay
/// in game time has passed.
void Destroy(SceneObject& a_Object, float a_Delay = 0);

/// Runs the last callbacks and empties the `Ref`s inside this call.
void DestroyImmediately(SceneObject& a_Object);

} // namespace engine
