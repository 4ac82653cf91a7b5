/*
 * Pairs the name of each scene with the function that builds it. The table holds the builders
 * without calling them, so making it builds no scene.
 */
#include "content/scenes/scene_table.h"

#include "content/scenes/dev/dev_characters.h"
#include "content/scenes/dev/dev_coast.h"
#include "content/scenes/dev/dev_engine.h"
#include "content/scenes/dev/dev_sand.h"
#include "content/scenes/dev/dev_screens.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/minigames/cockles/cockles.h"
#include "content/scenes/minigames/drawing/drawing.h"
#include "content/scenes/minigames/dunes/dunes.h"
#include "content/scenes/minigames/eternal.h"
#include "content/scenes/minigames/feeding/feeding_scene.h"
#include "content/scenes/minigames/fetch/fetch_scene.h"
#include "content/scenes/minigames/sailors.h"
#include "content/scenes/minigames/sanctuary/sanctuary.h"
#include "content/scenes/minigames/swimming/swimming_scene.h"
#include "content/scenes/shell/shell_scenes.h"

namespace content {

// Each call makes a new vector. A new scene needs its builder's header above and an entry here.
// Some names are spelled again where scenes are loaded: BuildGameBoot goes on to "Splash", and a
// button of the main menu pushes "Title". Such a name must change in both places at once.
std::vector<engine::SceneDefinition> SceneTable()
{
    // The first entry must stay first: the game starts there, and that scene adds the services
    // that last for the whole run. A start at a later scene passes it by, and
    // ProvideServicesPassedBy then creates what the boot scenes would have held. For a start at
    // "Fetch" that is both the services and the login; for a start at the game's own boot scene it
    // is the services alone.
    return {
        // The road from boot to the title.
        {"scConsoleManagersInit", BuildServicesBoot},
        {"scPreMainMenu", BuildGameBoot},
        {"scBlankScene", BuildBlankScene},
        {"Splash", BuildSplash},
        {"PreMainMenu", BuildPreMainMenu},
        {"Title", BuildTitle},

        // Menus and overlays.
        {"MainMenu", BuildMainMenu},
        {"MinigameSelect", BuildMinigameSelect},
        {"MinigameUI", BuildMinigameUI},

        // The story.
        {"HubActOne", BuildHubActOne},
        {"HubActTwo", BuildHubActTwo},
        {"HubSailors", BuildHubSailors},
        {"HubHunters", BuildHubHunters},
        {"Ending", BuildEnding},

        // Minigames.
        {"Cockles", BuildCockles},
        {"Drawing", BuildDrawing},
        {"Dunes", BuildDunes},
        {"DunesRoll", BuildDunesRoll},
        {"Swimming", BuildSwimming},
        {"Sanctuary", BuildSanctuary},
        {"Sailors", BuildSailors},
        {"Eternal", BuildEternal},
        {"Fetch", BuildFetch},
        {"Feeding", BuildFeeding},

        // For developers; reached only with --scene.
        {"DevCharacters", BuildDevCharacters},
        {"DevEngine", BuildDevEngine},
        {"DevScreens", BuildDevScreens},
        {"DevConsole", BuildDevConsole},
        {"DevCheats", BuildDevCheats},
        {"DevTestBot", BuildDevTestBot},
        {"DevCubes", BuildDevCubes},
        {"DevSkinning", BuildDevSkinning},
        {"DevCoast", BuildDevCoast},
        {"DevCoastMorning", BuildDevCoastMorning},
        {"DevCoastNoon", BuildDevCoastNoon},
        {"DevCoastGale", BuildDevCoastGale},
        {"DevCoastEvening", BuildDevCoastEvening},
        {"DevCoastUnderwater", BuildDevCoastUnderwater},
        {"DevSand", BuildDevSand},
    };
}

} // namespace content
