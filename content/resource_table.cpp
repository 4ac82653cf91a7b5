/*
 * Gathers the named resources in one table. Some entries pair a name with a function that fills in
 * the object, and the rest come from helpers that add their own groups.
 */
#include "content/resource_table.h"

#include "content/achievement_table.h"
#include "content/build_info.h"
#include "content/scenes/dev/dev_screens.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "content/ui/popups.h"
#include "content/ui/system_screens.h"
#include "framework/console_managers/console_manager_config.h"
#include "framework/core/application/qnt_build_info.h"
#include "framework/core/application/qnt_build_tool_config.h"
#include "framework/core/spawning/qnt_scene_spawner.h"
#include "framework/core/spawning/qnt_scene_spawner_list.h"
#include "game/shell/achievements/achievement_system_info.h"

using namespace engine;
using namespace QNT;
using namespace QNT::Utilities;
using Corvel::AchievementSystemInfo;
using QNT::ConsoleManagers::ConsoleManagerConfig;

namespace content {

ResourceTable MakeResourceTable()
{
    ResourceTable table;
    table.Add<qntBuildInfo>(qntBuildInfo::RESOURCE_NAME, FillBuildInfo);
    table.Add<qntBuildToolConfig>(qntBuildToolConfig::RESOURCE_NAME,
                                  [](qntBuildToolConfig& a_Config) { a_Config.m_Scene_MainMenu = "Title"; });
    // Nothing to fill in: the entry has to exist under its name, with the values it is constructed
    // with.
    table.Add<ConsoleManagerConfig>(ConsoleManagerConfig::RESOURCE_NAME, [](ConsoleManagerConfig&) {});
    // Registered under the name that the spawner class holds, not the list class. Its single entry
    // pairs the controller handler with a tag filter on which nothing is set here.
    table.Add<qntSceneSpawnerList>(qntSceneSpawner::ResourceListName, [](qntSceneSpawnerList& a_List) {
        a_List.m_ResourcesToSpawn = {{ControllerHandlerTemplate(), Resources::Create<TagFilter>()}};
    });
    table.Add<AchievementSystemInfo>(AchievementSystemInfo::RESOURCE_NAME, FillAchievementTable);
    table.Add(LoadingScreenTemplate());
    // The helpers extend this same table, so they run before it is returned.
    AddPopups(table);
    AddDevScreens(table);
    AddConsoleSkin(table);
    AddAutotestTasks(table);
    AddAnimationBundle(table);
    return table;
}

} // namespace content
