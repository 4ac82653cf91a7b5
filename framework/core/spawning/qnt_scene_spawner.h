#pragma once

#include "engine/scene/scene.h"

namespace QNT::Utilities {

/// Places the objects of the spawn list in every scene that becomes active, and gives a component to code that has
/// no scene object of its own.
class qntSceneSpawner {
public:
    static constexpr const char* ResourceListName = "qntResourceList";

    /// Start-up hook, before the first scene.
    static void InitialiseSceneSpawning();
    static void OnSceneChange(engine::Scene* a_prevScene, engine::Scene& a_nextScene);
    static void SpawnObjects();

    /// The first living instance that is a `T`, or else a new one. The flags count only when it is made.
    template <class T> static T& GetInstance(bool a_KeepAcrossSceneLoads, bool a_Hide)
    {
        for (const engine::Ref<engine::Component>& instance : InstanceList()) {
            if (T* match = dynamic_cast<T*>(instance.Get()))
                return *match;
        }
        T& instance = SpawnInstance<T>(a_KeepAcrossSceneLoads, a_Hide);
        InstanceList().emplace_back(instance);
        return instance;
    }

    /// A `T` on a new object, which `GetInstance` does not know of.
    template <class T> static T& SpawnInstance(bool a_KeepAcrossSceneLoads, bool a_Hide)
    {
        engine::SceneObject& host = engine::SceneObject::Create();
        T& instance = host.AddComponent<T>();
        if (a_Hide)
            host.SetHideFlags(engine::HideFlags::HideAndDontSave);
        if (a_KeepAcrossSceneLoads)
            host.KeepAcrossSceneLoads();
        return instance;
    }

private:
    static std::vector<engine::Ref<engine::Component>>& InstanceList();
};

/// Only marks an object.
class DontSave : public engine::Component {};

} // namespace QNT::Utilities
