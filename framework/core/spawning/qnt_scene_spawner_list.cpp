/*
 * Answers two spawn questions: whether the active scene's name fits a list, and whether a
 * template's tag is still free.
 */
#include "framework/core/spawning/qnt_scene_spawner_list.h"

#include "engine/scene/scene_manager.h"

namespace QNT::Utilities {

using namespace engine;

bool SceneFilter::ShouldSpawn(const Template& /*a_Template*/) const
{
    const bool found = std::ranges::find(m_SceneNames, SceneManager::ActiveScene().Name()) != m_SceneNames.end();
    // With an empty list nothing is found, so BLACKLIST spawns everywhere and WHITELIST nowhere.
    return SpawnType == (found ? SceneListType::WHITELIST : SceneListType::BLACKLIST);
}

bool TagFilter::ShouldSpawn(const Template& a_Template) const
{
    return !SceneManager::FindObjectWithTag(a_Template.Tag());
}

} // namespace QNT::Utilities
