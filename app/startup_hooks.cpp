#include "app/startup_hooks.h"

namespace app {

void AddStartupHooks(engine::GameDefinition& a_Game)
{
    a_Game.beforeFirstScene = {
    };

    a_Game.afterFirstScene = {
    };
}

} // namespace app
