/*
 * Queues loads and unloads as jobs that `RunQueue` carries out in order, and keeps scenes and
 * events in one shared state. A load builds its scene dormant, wakes it and then tells the
 * listeners; an unload destroys the objects, tells the listeners and only then empties the `Ref`s.
 * The active scene is itself a `Ref`, so unloading it leaves none until a load or
 * `ReplaceLostActiveScene` names another. Creating and merging scenes bypass the queue and take
 * effect inside the call.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/per_run.h"
#include "engine/scene/internal/lifecycle.h"

#include <deque>

namespace engine {
namespace {

// Adds a parent before its children. An inactive object ends the descent, so nothing below it is
// visited.
void CollectActive(SceneObject& a_Object, std::vector<SceneObject*>& a_Found)
{
    if (!a_Object.IsActiveInHierarchy())
        return;
    a_Found.push_back(&a_Object);
    for (Transform* child : a_Object.GetTransform().Children())
        CollectActive(child->GetObject(), a_Found);
}

template <class Predicate> SceneObject* FindActiveObject(Predicate a_Matches)
{
    const std::vector<SceneObject*> objects = SceneManager::ActiveObjects();
    const auto found = std::ranges::find_if(objects, a_Matches);
    return found == objects.end() ? nullptr : *found;
}

void DestroyObjects(Scene& a_Scene)
{
    // The last callbacks may make new objects in the scene; those go as well.
    Scene& persistent = SceneManager::PersistentScene();
    for (auto roots = a_Scene.RootObjects(); !roots.empty(); roots = a_Scene.RootObjects()) {
        for (SceneObject* root : roots) {
            // The list is a snapshot, and the last callbacks of an earlier root may have moved
            // this one to another scene.
            if (&root->GetScene() != &a_Scene)
                continue;
            // Takes all three `DontSave` bits (4 + 16 + 32); a root with just two of them is
            // destroyed. The persistent scene is excluded because keeping a root that is already
            // there does nothing, and the outer loop would never end.
            if (&a_Scene != &persistent && HasAll(root->GetHideFlags(), HideFlags::DontSave))
                root->KeepAcrossSceneLoads();
            else
                DestroyImmediately(*root);
        }
    }
}

} // namespace

struct SceneManager::State {
    struct Job {
        std::function<void()> work;
        AsyncOperation operation;
        bool isLoad;
    };

    std::vector<SceneDefinition> inBuild;
    std::unique_ptr<Scene> persistent{new Scene("", -1)};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    // Set only while `LoadNow` builds and wakes a scene; `SceneOfNewRoots` prefers it to the
    // active one.
    Ref<Scene> waking;
    std::deque<Job> queue;
    Event<Scene&, LoadMode> onLoaded;
    Event<Scene&> onUnloaded;
    Event<Scene*, Scene&> onActiveChanged;
};

void SceneManager::Begin(std::vector<SceneDefinition> a_Scenes) { Service<State>().inBuild = std::move(a_Scenes); }

void SceneManager::End()
{
    State& state = Service<State>();
    // Dropped first, along with the listeners below, so that no queued job survives and no unload
    // or change of active scene is reported during the teardown.
    state.queue.clear();
    state.onUnloaded.Clear();
    state.onActiveChanged.Clear();
    // The persistent scene is emptied after the others, since unloading them can move `DontSave`
    // roots into it. Its own last callbacks may create a scene, hence the outer loop.
    do {
        while (!state.loaded.empty())
            UnloadNow(*state.loaded.back());
        DestroyObjects(*state.persistent);
    } while (!state.loaded.empty());
    Lifecycle::EndFrame();
}

std::span<const SceneDefinition> SceneManager::ScenesInBuild() { return Service<State>().inBuild; }

int SceneManager::BuildIndexOf(std::string_view a_Name)
{
    const auto scenes = ScenesInBuild();
    const auto found = std::ranges::find(scenes, a_Name, &SceneDefinition::name);
    return found == scenes.end() ? -1 : int(found - scenes.begin());
}

AsyncOperation SceneManager::Enqueue(std::function<void()> a_Work, bool a_IsLoad)
{
    return Service<State>().queue.emplace_back(std::move(a_Work), AsyncOperation::Begin(), a_IsLoad).operation;
}

void SceneManager::RunQueue()
{
    // What these jobs queue in turn waits a frame, so every scene gets to start before it is replaced.
    auto& queue = Service<State>().queue;
    // A held job at the front blocks everything behind it: with three jobs and the second held,
    // the first runs and the other two wait.
    for (std::size_t due = queue.size(); due > 0 && queue.front().operation.AllowsActivation(); --due) {
        // Taken off the queue before it runs, so `IsLoading` no longer counts a load inside that
        // load's own callbacks. The operation finishes after the work, when the scene is already
        // in place.
        const State::Job job = std::move(queue.front());
        queue.pop_front();
        job.work();
        job.operation.Finish();
    }
}

AsyncOperation SceneManager::LoadAsync(std::string_view a_Name, LoadMode a_Mode)
{
    if (const int index = BuildIndexOf(a_Name); index >= 0)
        return LoadAsync(index, a_Mode);
    Log::Error(fmt::format("The scene \"{}\" cannot be loaded: it is not in the build.", a_Name));
    return {};
}

AsyncOperation SceneManager::LoadAsync(int a_BuildIndex, LoadMode a_Mode)
{
    // The index is checked here because `LoadNow` uses it unchecked. The capture is by value, as
    // the job outlives this call.
    if (a_BuildIndex >= 0 && a_BuildIndex < int(ScenesInBuild().size()))
        return Enqueue([=] { LoadNow(a_BuildIndex, a_Mode); }, true);
    Log::Error(fmt::format("No scene of the build has the index {}.", a_BuildIndex));
    return {};
}

void SceneManager::Load(std::string_view a_Name, LoadMode a_Mode)
{
    // The load still goes through the queue. A refused one gives an empty operation, and then held
    // loads stay held.
    if (LoadAsync(a_Name, a_Mode))
        ReleaseHeldLoads();
}

void SceneManager::Load(int a_BuildIndex, LoadMode a_Mode)
{
    if (LoadAsync(a_BuildIndex, a_Mode))
        ReleaseHeldLoads();
}

void SceneManager::ReleaseHeldLoads()
{
    for (const State::Job& job : Service<State>().queue)
        job.operation.SetAllowActivation(true);
}

bool SceneManager::IsLoading() { return std::ranges::any_of(Service<State>().queue, &State::Job::isLoad); }

void SceneManager::LoadNow(int a_BuildIndex, LoadMode a_Mode)
{
    State& state = Service<State>();
    // Looks at the list afresh each time, so a scene that a last callback creates is unloaded too.
    while (a_Mode == LoadMode::Single && !state.loaded.empty())
        UnloadNow(*state.loaded.front());

    const SceneDefinition& definition = state.inBuild[std::size_t(a_BuildIndex)];
    Scene& scene = *state.loaded.emplace_back(new Scene(definition.name, a_BuildIndex));
    // True for the first load, and after a single load has unloaded the active scene. An additive
    // load beside an active scene leaves that one in place.
    const bool takesOver = !state.active;
    if (takesOver)
        state.active = scene;

    SceneBuilder builder(scene);
    state.waking = scene;
    // An exception in the build function does not stop the load: what was added before it still
    // wakes, and the scene stays loaded.
    Guarded(&scene, [&] { definition.build(builder); });
    Lifecycle::Wake(builder.m_Added);
    state.waking = nullptr;

    // Told only now, although the scene has been active since before its build, so listeners find
    // its objects awake. They hear of the change before they hear of the load.
    if (takesOver)
        state.onActiveChanged.InvokeGuarded(nullptr, scene);
    state.onLoaded.InvokeGuarded(scene, a_Mode);
}

AsyncOperation SceneManager::UnloadAsync(Scene& a_Scene)
{
    // Holds a `Ref`, because an earlier job may unload the scene before this one runs; the job
    // then does nothing.
    return Enqueue([scene = Ref(a_Scene)] {
        if (!scene)
            return;
        // Counted when the job runs, not when it is queued. If both of two loaded scenes are
        // queued for unloading, the first goes and the second is refused with an error.
        if (Service<State>().loaded.size() == 1 || scene == &PersistentScene()) {
            Log::Error(fmt::format("The {} cannot be unloaded: no other would be left.", scene->Describe()));
            return;
        }
        UnloadNow(*scene);
        ReplaceLostActiveScene();
    });
}

AsyncOperation SceneManager::UnloadAsync(std::string_view a_Name)
{
    if (Scene* scene = FindScene(a_Name))
        return UnloadAsync(*scene);
    Log::Error(fmt::format("The scene \"{}\" cannot be unloaded: it is not loaded.", a_Name));
    return {};
}

// The order matters: listeners get a scene whose objects are gone but whose `Ref`s still hold. The
// second `DestroyObjects` removes what asset callbacks or listeners have made since the first.
void SceneManager::UnloadNow(Scene& a_Scene)
{
    State& state = Service<State>();
    DestroyObjects(a_Scene);
    for (const auto& asset : a_Scene.m_Assets)
        Guarded(asset.get(), [&] { asset->OnDisabled(); });
    state.onUnloaded.InvokeGuarded(a_Scene);
    DestroyObjects(a_Scene);

    for (const auto& asset : a_Scene.m_Assets)
        asset->Revoke();
    a_Scene.Revoke();
    // Searched for only after the callbacks, which may have added or removed scenes and so shifted
    // the entries.
    const auto entry = std::ranges::find(state.loaded, &a_Scene, &std::unique_ptr<Scene>::get);
    Lifecycle::Bury(std::move(*entry));
    state.loaded.erase(entry);
}

void SceneManager::ReplaceLostActiveScene()
{
    // Needs at least one loaded scene to choose from.
    if (State& state = Service<State>(); !state.active)
        SetActiveScene(*state.loaded.front());
}

Scene& SceneManager::CreateScene(std::string a_Name)
{
    // The new scene does not become active and `OnSceneLoaded` is not raised. If no scene is
    // active, the next load still takes over.
    return *Service<State>().loaded.emplace_back(new Scene(std::move(a_Name), -1));
}

void SceneManager::MergeScenes(Scene& a_Source, Scene& a_Destination)
{
    if (&a_Source == &a_Destination || &a_Source == &PersistentScene() || !a_Source.IsAlive() ||
        !a_Destination.IsAlive()) {
        Log::Error(fmt::format("The {} cannot be merged into the {}.", a_Source.Describe(), a_Destination.Describe()));
        return;
    }
    for (SceneObject* root : a_Source.RootObjects())
        Lifecycle::Reparent(*root, nullptr, a_Destination);
    // Leaves the source without assets, so `UnloadNow` neither disables nor revokes them. Only the
    // owning pointers move, so references to the assets stay good.
    std::ranges::move(std::exchange(a_Source.m_Assets, {}), std::back_inserter(a_Destination.m_Assets));
    // Done before the unload, so listeners receive the source as the previous scene and not null.
    if (&ActiveScene() == &a_Source)
        SetActiveScene(a_Destination);
    UnloadNow(a_Source);
}

Scene& SceneManager::ActiveScene()
{
    const State& state = Service<State>();
    // Falls back to the persistent scene whenever the `Ref` is empty, which includes the time
    // between an unload and the choice of a successor.
    return state.active ? *state.active : *state.persistent;
}

Scene& SceneManager::SceneOfNewRoots()
{
    const State& state = Service<State>();
    return state.waking ? *state.waking : ActiveScene();
}

void SceneManager::SetActiveScene(Scene& a_Scene)
{
    State& state = Service<State>();
    if (!a_Scene.IsAlive() || &a_Scene == state.persistent.get()) {
        Log::Error(fmt::format("The {} cannot become the active scene.", a_Scene.Describe()));
        return;
    }
    // The new scene is stored before the event, so listeners already see it through `ActiveScene`.
    // Setting the same scene again raises nothing.
    if (Scene* previous = std::exchange(state.active, a_Scene).Get(); previous != &a_Scene)
        state.onActiveChanged.InvokeGuarded(previous, a_Scene);
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    std::vector<Scene*> scenes;
    for (const auto& scene : Service<State>().loaded)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* SceneManager::FindScene(std::string_view a_Name)
{
    const auto& loaded = Service<State>().loaded;
    const auto found = std::ranges::find(loaded, a_Name, &Scene::m_Name);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& SceneManager::PersistentScene() { return *Service<State>().persistent; }

Event<Scene&, LoadMode>& SceneManager::OnSceneLoaded() { return Service<State>().onLoaded; }

Event<Scene&>& SceneManager::OnSceneUnloaded() { return Service<State>().onUnloaded; }

Event<Scene*, Scene&>& SceneManager::OnActiveSceneChanged() { return Service<State>().onActiveChanged; }

std::vector<SceneObject*> SceneManager::ActiveObjects()
{
    std::vector<Scene*> scenes = LoadedScenes();
    // Comes last, so the searches by name or tag prefer an object of a loaded scene to a kept one
    // that also matches.
    scenes.push_back(&PersistentScene());
    std::vector<SceneObject*> objects;
    for (const Scene* scene : scenes) {
        for (SceneObject* root : scene->RootObjects())
            CollectActive(*root, objects);
    }
    return objects;
}

SceneObject* SceneManager::FindObject(std::string_view a_Name)
{
    return FindActiveObject([&](const SceneObject* a_Object) { return a_Object->Name() == a_Name; });
}

SceneObject* SceneManager::FindObjectWithTag(std::string_view a_Tag)
{
    return FindActiveObject([&](const SceneObject* a_Object) { return a_Object->Tag() == a_Tag; });
}

} // namespace engine
