#include "content/scenes/scene_table.h"

namespace content {

std::vector<engine::SceneDefinition> SceneTable()
{
    return {
        // The road from boot to the title.
        {"scConsoleManagersInit", [](engine::SceneBuilder&) {}},

        // Menus and overlays.

        // The story.

        // Minigames.

        // For developers; reached only with --scene.
    };
}

} // namespace content
