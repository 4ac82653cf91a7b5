/*
 * Swaps the hub and minigame scenes of the game for bare ones as the fixture is constructed,
 * before anything boots. The real boot then runs against them, either plainly or on progress
 * written into the preferences first.
 */
#include "tests/play/shell_test.h"

#include "content/ui/gallery.h"
#include "content/ui/minigame_overlay.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/progress/progress_hooks.h"
#include "game/shell/progress/save_system.h"

using namespace engine;
using namespace Corvel;

namespace test {

ShellTest::ShellTest()
{
    const auto replace = [this](const char* a_Name, std::function<void(SceneBuilder&)> a_Build) {
        // A scene of the same name goes first, so the list never holds two under one name.
        std::erase_if(m_Game.scenes, [&](const SceneDefinition& a_Scene) { return a_Scene.name == a_Name; });
        m_Game.scenes.push_back({a_Name, std::move(a_Build)});
    };
    for (const auto& hub : content::HUBS) {
        // The hub is captured by value, because the builder runs after this loop has ended.
        replace(hub.scene, [hub](SceneBuilder& a_Scene) {
            a_Scene.Add<CurrentHubManager>("Hub").m_HubToUnlock = hub.flag;
            a_Scene.Add<MinigameOriginInfo>("Origin");
        });
    }
    for (const auto& minigame : content::MINIGAMES)
        replace(minigame.scene,
                [minigame](SceneBuilder& a_Scene) { content::AddMinigameOverlay(a_Scene, minigame.flag); });
}

void ShellTest::PressSignOut()
{
    // The first pass presses all three keys, the second releases them.
    for (const bool down : {true, false}) {
        for (const Key key : {Key::LeftControl, Key::LeftShift, Key::Delete})
            SetKey(key, down);
        RunFrames(3);
    }
}

void ShellTest::BootWithProgress(int a_Hubs, int a_Minigames)
{
    Start();
    // Written before Boot, so that the boot finds them.
    QNT::LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_HUBS_STATE, a_Hubs);
    QNT::LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_MINIGAMES_STATE, a_Minigames);
    SaveSystem::SetRememberUnlocked(true);
    Boot();
}

} // namespace test
