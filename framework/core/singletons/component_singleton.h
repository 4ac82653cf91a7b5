#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

namespace QNT {
namespace detail {

void ReportSingletonOfWrongType(std::string_view a_BaseName, const engine::Component& a_Component,
                                const std::type_info& a_Expected);
void ReportSecondSingleton(const engine::Component& a_Second, const engine::Object& a_Registered,
                           const std::type_info& a_Type);

} // namespace detail

/// Base of a component `T` of which a scene holds one, reached through `Instance`. A second one is reported, and
/// lives on as an ordinary component.
template <class T> class ComponentSingleton : public engine::Component {
public:
    /// Empty when there is none. The scenes are searched at most once in a run.
    static engine::Ref<T> Instance()
    {
        CheckForOneTimeSlowInstance();
        return GetState().m_Instance;
    }

    /// Searches the scenes every time that no instance is registered.
    static engine::Ref<T> SlowAccessInstance()
    {
        if (!GetState().m_Instance)
            GetState().m_Instance = engine::SceneManager::FindComponent<T>();
        return Instance();
    }

    /// Neither searches nor creates, so it is safe while objects are being torn down.
    static engine::Ref<T> RegisteredInstance() { return GetState().m_Instance; }

protected:
    struct State {
        engine::Ref<T> m_Instance;
        bool m_AttemptedSlowAccessOnceBool = false;
    };

    static State& GetState() { return engine::PerRun<State>(); }

    static void CheckForOneTimeSlowInstance()
    {
        State& state = GetState();
        if (!state.m_Instance && !std::exchange(state.m_AttemptedSlowAccessOnceBool, true))
            state.m_Instance = engine::SceneManager::FindComponent<T>();
    }

    void OnComponentCreated() override { RegisterAsInstance("ComponentSingleton"); }

    void RegisterAsInstance(std::string_view a_BaseName)
    {
        engine::Ref<T>& instance = GetState().m_Instance;
        T* self = dynamic_cast<T*>(this);
        if (!self)
            detail::ReportSingletonOfWrongType(a_BaseName, *this, typeid(T));
        else if (instance && instance != self)
            detail::ReportSecondSingleton(*this, *instance, typeid(T));
        else
            instance = self;
    }
};

} // namespace QNT
