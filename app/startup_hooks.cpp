/*
 * Sets what runs before and after the first scene. AddStartupHooks assigns whole lists and StartIn
 * inserts into one of them, so StartIn has to come second or its entry would be lost.
 */
#include "app/startup_hooks.h"

#include "content/scenes/shell/shell_scenes.h"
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

void StartIn(engine::GameDefinition& a_Game, const std::string& a_Scene)
{
    // The services go to the front, ahead of the hooks already listed. The lambda holds its own
    // copy of the name, as it runs after this call.
    if (!a_Scene.empty() && a_Scene != a_Game.scenes.front().name)
        a_Game.beforeFirstScene.insert(a_Game.beforeFirstScene.begin(),
                                       [a_Scene] { content::ProvideServicesPassedBy(a_Scene); });
}

} // namespace app
