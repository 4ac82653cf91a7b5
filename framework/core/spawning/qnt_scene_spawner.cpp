/*
 * Spawns a configured list of templates whenever the active scene changes. InitialiseSceneSpawning
 * has to run first: it loads the list into the per-run state and subscribes the handler that leads
 * to SpawnObjects.
 */
#include "framework/core/spawning/qnt_scene_spawner.h"

#include "engine/core/per_run.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/spawning/qnt_scene_spawner_list.h"

namespace QNT::Utilities {

using namespace engine;

namespace {

struct SpawnerState {
    Ref<qntSceneSpawnerList> m_sceneSpawnerList;
    std::vector<Ref<Component>> m_instanceList;
};

} // namespace

void qntSceneSpawner::InitialiseSceneSpawning()
{
    PerRun<SpawnerState>().m_sceneSpawnerList = Resources::Load<qntSceneSpawnerList>(ResourceListName);
    SceneManager::OnActiveSceneChanged().Subscribe(&OnSceneChange);
}

void qntSceneSpawner::OnSceneChange(Scene* /*a_prevScene*/, Scene& /*a_nextScene*/) { SpawnObjects(); }

void qntSceneSpawner::SpawnObjects()
{
    const Ref<qntSceneSpawnerList> list = PerRun<SpawnerState>().m_sceneSpawnerList;
    // Without the list resource, scene changes spawn nothing.
    if (!list)
        return;
    for (const auto& [source, filter] : list->ObjectsToSpawn()) {
        // An entry without a filter is spawned unconditionally, and one without a template is
        // skipped. The copy is given the template's exact name.
        if (source && (!filter || filter->ShouldSpawn(source)))
            Instantiate(source).SetName(source.Name());
    }
}

// Returns the run's own list by reference, so changes by a caller are seen by all others.
std::vector<Ref<Component>>& qntSceneSpawner::InstanceList() { return PerRun<SpawnerState>().m_instanceList; }

} // namespace QNT::Utilities
