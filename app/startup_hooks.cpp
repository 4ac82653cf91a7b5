#include "app/startup_hooks.h"

#include "content/text/text_table.h"

namespace app {

void AddStartupHooks(engine::GameDefinition& a_Game)
{
    a_Game.beforeFirstScene = {
        content::LoadTextTable,
    };

    a_Game.afterFirstScene = {};
}

} // namespace app
