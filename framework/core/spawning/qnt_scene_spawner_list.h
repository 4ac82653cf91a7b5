#pragma once

#include "engine/scene/data_asset.h"
#include "engine/scene/template.h"

#include <vector>

namespace QNT::Utilities {

/// Decides whether a template goes into the scene that has just become active.
class qntSceneSpawnFilter : public engine::DataAsset {
public:
    virtual bool ShouldSpawn(const engine::Template& a_Template) const = 0;
};

/// By the active scene's exact name.
class SceneFilter : public qntSceneSpawnFilter {
public:
    enum class SceneListType { BLACKLIST, WHITELIST };

    SceneListType SpawnType = SceneListType::BLACKLIST;
    std::vector<std::string> m_SceneNames;

    bool ShouldSpawn(const engine::Template& a_Template) const override;
};

/// Spawns only while no active object carries the template's tag.
class TagFilter : public qntSceneSpawnFilter {
public:
    bool ShouldSpawn(const engine::Template& a_Template) const override;
};

struct SpawnObject {
    engine::Template ObjectToSpawn;
    /// Without one the entry is always spawned.
    engine::Ref<qntSceneSpawnFilter> SpawnFilter;
};

class qntSceneSpawnerList : public engine::DataAsset {
public:
    std::vector<SpawnObject> m_ResourcesToSpawn;

    const std::vector<SpawnObject>& ObjectsToSpawn() const { return m_ResourcesToSpawn; }

    /// Always empty: the spawner keeps the list that it loaded to itself.
    static engine::Ref<qntSceneSpawnerList> Instance() { return {}; }
};

} // namespace QNT::Utilities
