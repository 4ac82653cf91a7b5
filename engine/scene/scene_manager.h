#pragma once

#include "engine/core/event.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"

#include <span>

namespace engine {

enum class LoadMode { Single, Additive };

/// The loaded scenes. Loads and unloads are queued, and carried out in order at the start of the next frame.
class SceneManager {
public:
    static std::span<const SceneDefinition> ScenesInBuild();

    /// -1 for a name that is not in the build.
    static int BuildIndexOf(std::string_view a_Name);

    /// A single load unloads every other scene and becomes active. A scene that is not in the build is
    /// a logged error and gives no operation.
    static AsyncOperation LoadAsync(std::string_view a_Name, LoadMode a_Mode = LoadMode::Single);
    static AsyncOperation LoadAsync(int a_BuildIndex, LoadMode a_Mode = LoadMode::Single);

    /// The same, but it also releases any held activation that is queued before it.
    static void Load(std::string_view a_Name, LoadMode a_Mode = LoadMode::Single);
    static void Load(int a_BuildIndex, LoadMode a_Mode = LoadMode::Single);

    /// The last scene cannot be unloaded. When the active one goes, the first of the others takes over.
    static AsyncOperation UnloadAsync(Scene& a_Scene);

    /// A name that is not loaded is a logged error and gives no operation.
    static AsyncOperation UnloadAsync(std::string_view a_Name);

    /// True while a load is queued.
    static bool IsLoading();

    /// A new, empty scene beside the others, at once.
    static Scene& CreateScene(std::string a_Name);

    /// Moves everything in `a_Source` to `a_Destination` and unloads the source, at once.
    static void MergeScenes(Scene& a_Source, Scene& a_Destination);

    /// Before the first scene has loaded this is the nameless `PersistentScene`.
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& a_Scene);

    /// The active scene; but what a scene makes in its own creation steps is its own, even when it loads additively.
    static Scene& SceneOfNewRoots();

    /// In the order of loading, without the persistent scene.
    static std::vector<Scene*> LoadedScenes();

    /// The first loaded scene of that name; null when there is none.
    static Scene* FindScene(std::string_view a_Name);

    /// Holds the objects that are kept across scene loads.
    static Scene& PersistentScene();

    /// After the scene's creation steps and before its start steps.
    static Event<Scene&, LoadMode>& OnSceneLoaded();

    /// After the scene's objects have been destroyed.
    static Event<Scene&>& OnSceneUnloaded();

    /// With the previous scene (null when it has gone) and the new one. The first scene counts too.
    static Event<Scene*, Scene&>& OnActiveSceneChanged();

    /// Every active object of every scene, parents first. Slow.
    static std::vector<SceneObject*> ActiveObjects();

    /// The first active object with that name or tag; null when there is none. Slow.
    static SceneObject* FindObject(std::string_view a_Name);
    static SceneObject* FindObjectWithTag(std::string_view a_Tag);

    /// The components of a type on active objects, enabled or not. Slow.
    template <class T> static std::vector<T*> FindComponents()
    {
        std::vector<T*> found;
        for (const SceneObject* object : ActiveObjects()) {
            if (HasAll(object->GetHideFlags(), HideFlags::DontSave))
                continue;
            for (T* component : object->GetComponents<T>())
                found.push_back(component);
        }
        return found;
    }

    template <class T> static T* FindComponent()
    {
        const std::vector<T*> found = FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Engine;
    friend class Resources;

    struct State;

    static void Begin(std::vector<SceneDefinition> a_Scenes);
    static void End();
    static AsyncOperation Enqueue(std::function<void()> a_Work, bool a_IsLoad = false);
    static void RunQueue();
    static void ReleaseHeldLoads();
    static void LoadNow(int a_BuildIndex, LoadMode a_Mode);
    static void UnloadNow(Scene& a_Scene);
    static void ReplaceLostActiveScene();
};

} // namespace engine
