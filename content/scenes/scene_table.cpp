#include "content/scenes/scene_table.h"

#include "content/scenes/dev/dev_characters.h"
#include "content/scenes/dev/dev_coast.h"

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
        {"DevCharacters", BuildDevCharacters},
        {"DevCoast", BuildDevCoast},
        {"DevCoastMorning", BuildDevCoastMorning},
        {"DevCoastNoon", BuildDevCoastNoon},
        {"DevCoastGale", BuildDevCoastGale},
        {"DevCoastEvening", BuildDevCoastEvening},
        {"DevCoastUnderwater", BuildDevCoastUnderwater},
    };
}

} // namespace content
