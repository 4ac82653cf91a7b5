#pragma once

#include "framework/core/singletons/component_singleton.h"

namespace QNT {

/// A scene singleton with a growing pool of components on its own object. A disabled component is a free one.
template <class TManager, class TComponent> class ComponentPoolManager : public ComponentSingleton<TManager> {
protected:
    void OnComponentCreated() override
    {
        ComponentSingleton<TManager>::OnComponentCreated();
        IncreasePoolSize();
    }

    /// Prepares a new member of the pool.
    virtual void InitComponent(TComponent& a_Component) { a_Component.SetEnabled(false); }

    /// The first free component, enabled. Disable it to give it back.
    TComponent& GetFreeComponent()
    {
        std::size_t index = 0;
        while (index < m_pool.size() && (!m_pool[index] || m_pool[index]->IsEnabled()))
            ++index;
        if (index == m_pool.size())
            IncreasePoolSize();
        TComponent& component = *m_pool[index];
        component.SetEnabled(true);
        return component;
    }

private:
    void IncreasePoolSize()
    {
        for (int i = 0; i < m_poolResizeAmount; ++i) {
            TComponent& component = this->GetObject().template AddComponent<TComponent>();
            InitComponent(component);
            m_pool.emplace_back(component);
        }
    }

    std::vector<engine::Ref<TComponent>> m_pool;
    int m_poolResizeAmount = 10;
};

} // namespace QNT
