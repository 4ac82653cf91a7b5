#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/resources.h"

namespace QNT {

/// The run's one asset of type `T`: the resource of that name, or else a fresh one with its defaults.
template <class T> T& LoadOrDefault(std::string_view a_ResourceName)
{
    struct Held {
        engine::Ref<T> m_Instance;
    };
    engine::Ref<T>& instance = engine::PerRun<Held>().m_Instance;
    if (!instance)
        instance = engine::Resources::Load<T>(a_ResourceName);
    if (!instance)
        instance = engine::Resources::Create<T>();
    return *instance;
}

} // namespace QNT
