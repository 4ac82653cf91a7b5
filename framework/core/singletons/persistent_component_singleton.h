#pragma once

#include "framework/core/singletons/component_singleton.h"

namespace QNT {
namespace detail {

/// Makes and reports the object for a singleton that no scene provides; null while the application is quitting.
engine::SceneObject* CreateSingletonHost(const std::type_info& a_Type);

} // namespace detail

/// A singleton that survives scene loads, and is created on first access when no scene provides it.
template <class T> class PersistentComponentSingleton : public ComponentSingleton<T> {
public:
    /// Empty only while the application is quitting.
    static engine::Ref<T> Instance()
    {
        if (const engine::Ref<T> instance = Base::Instance())
            return instance;
        if (engine::SceneObject* host = detail::CreateSingletonHost(typeid(T))) {
            engine::PerRun<AutoCreation>().m_NextAwakeIsAutoCreated = true;
            Base::GetState().m_Instance = host->AddComponent<T>();
        }
        return Base::RegisteredInstance();
    }

protected:
    void OnComponentCreated() override
    {
        this->GetObject().KeepAcrossSceneLoads();
        m_AutoCreatedInstance = std::exchange(engine::PerRun<AutoCreation>().m_NextAwakeIsAutoCreated, false);
        this->RegisterAsInstance("PersistentComponentSingleton");
    }

    bool m_AutoCreatedInstance = false;

private:
    using Base = ComponentSingleton<T>;

    struct AutoCreation {
        bool m_NextAwakeIsAutoCreated = false;
    };
};

} // namespace QNT
