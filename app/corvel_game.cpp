/*
 * Assembles the game's definition from the content tables and then adds the startup hooks, so that
 * the caller gets one complete value to build an engine from.
 */
#include "app/corvel_game.h"

#include "app/startup_hooks.h"
#include "content/input_map.h"
#include "content/resource_table.h"
#include "content/scenes/scene_table.h"
#include "content/shaders/embedded_shaders.h"

namespace app {

engine::GameDefinition DefineGame()
{
    engine::GameDefinition game{.productName = "Corvel and Mr Ombry",
                                .scenes = content::SceneTable(),
                                .resources = content::MakeResourceTable(),
                                .inputMap = content::MakeInputMap(),
                                .shaders = content::EmbeddedShaders()};
    AddStartupHooks(game);
    return game;
}

} // namespace app
