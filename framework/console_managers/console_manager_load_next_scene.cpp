/*
 * Records the current scene's name for the run, and loads the next scene only when that name is
 * the boot scene's.
 */
#include "framework/console_managers/console_manager_load_next_scene.h"

#include "engine/core/per_run.h"
#include "framework/core/application/qnt_application.h"

namespace QNT::ConsoleManagers {

ConsoleManagerLoadNextScene::Visit& ConsoleManagerLoadNextScene::LastVisit() { return engine::PerRun<Visit>(); }

void ConsoleManagerLoadNextScene::LoadNextSceneNow()
{
    // Written first, because the test below reads the name back from this record.
    LastVisit() = {true, QNTApplication::loadedLevelName()};
    if (LastVisit().m_LoadedFromScene == SCENE_CONSOLE_MANAGERS)
        QNTApplication::LoadLevel(m_NextSceneToLoad);
}

} // namespace QNT::ConsoleManagers
