#include "app/startup_hooks.h"

#include "content/text/text_table.h"
#include "framework/core/spawning/qnt_scene_spawner.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"
#include "framework/persistence/save_store/qnt_save_parser.h"
#include "game/shell/transitions/transition_manager.h"

namespace app {

void AddStartupHooks(engine::GameDefinition& a_Game)
{
    a_Game.beforeFirstScene = {
        content::LoadTextTable,
        QNT::EventSystem::qntEventUIManager::InitialiseSceneObjectLoading,
        QNT::Utilities::qntSceneSpawner::InitialiseSceneSpawning,
    };

    a_Game.afterFirstScene = {
        Corvel::SceneTransitions::TransitionManager::OnApplicationStart,
        QNT::SaveSystem::qntSaveParser::InitialiseOnApplicationStart,
    };
}

} // namespace app
