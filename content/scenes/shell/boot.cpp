#include "content/kit/late_step.h"
#include "content/scenes/shell/shell_scenes.h"
#include "content/ui/widgets.h"
#include "engine/render/quality_settings.h"
#include "framework/console_managers/achievements/achievements_manager.h"
#include "framework/console_managers/console_manager_load_next_scene.h"
#include "framework/console_managers/online/multiplayer_session_manager.h"
#include "framework/console_managers/online/user_profile_display_manager.h"
#include "framework/console_managers/online/voice_chat_manager.h"
#include "framework/console_managers/permissions/permissions_manager.h"
#include "framework/console_managers/presence/game_presence_manager.h"
#include "framework/console_managers/profanity/profanity_filter_manager.h"
#include "framework/console_managers/root_console_manager.h"
#include "framework/console_managers/storage/storage_manager.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "framework/core/application/blank_scene_script.h"
#include "framework/core/application/pre_main_menu_script.h"
#include "framework/core/singletons/static_behaviour_events.h"
#include "framework/quality/qnt_quality.h"
#include "framework/quality/quality_adaption.h"
#include "game/shell/boot/player_login_info_manager.h"

using namespace engine;
using namespace QNT;
using namespace QNT::ConsoleManagers;

namespace content {
namespace {

/// These scenes last a frame or two, and must not show as a dark flash before the splash.
void AddBlankPage(SceneBuilder& a_Scene) { AddBackdrop(AddScreenCanvas(a_Scene, "Page", theme::MENU), theme::PAPER); }

void AddQuality(SceneBuilder& a_Scene)
{
    SceneObject& quality = a_Scene.Add<QNTQuality>("Quality").GetObject();
    quality.AddComponent<ShaderLODSettings>().m_ShaderQualityLOD = {100, 200, 300, 400};

    // It waits for the title, whose coast costs about as much as the game's scenes.
    auto& adaption = quality.AddComponent<QualityAdaption>();
    adaption.m_timeIntervalBeforeStart = 5;
    adaption.LowerFPSThreshold = 30;

    // Keeping up with an ordinary display wins back a level that a busy moment cost. The highest level is only
    // for machines with plenty to spare, because it would cost the software renderer its smoothness.
    quality.AddComponent<LateStep>(
        [&adaption] { adaption.UpperFPSThreshold = QualitySettings::Current().name == "High" ? 100 : 55; });
    adaption.SetEnabled(false);
}

} // namespace

void BuildServicesBoot(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    a_Scene.Add<StaticBehaviourEvents>("Engine events");
    a_Scene.Add<RootConsoleManager>("Services");
    a_Scene.Add<ConsoleUserManager>("Users");
    a_Scene.Add<StorageManager>("Storage");
    a_Scene.Add<AchievementsManager>("Achievements");
    a_Scene.Add<GamePresenceManager>("Presence");
    a_Scene.Add<MultiplayerSessionManager>("Sessions");
    a_Scene.Add<PermissionsManager>("Permissions");
    a_Scene.Add<ProfanityFilterManager>("Profanity filter");
    a_Scene.Add<UserProfileDisplayManager>("Profile display");
    a_Scene.Add<VoiceChatManager>("Voice chat");
    a_Scene.Add<ConsoleManagerLoadNextScene>("Next scene");
}

void BuildGameBoot(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    AddQuality(a_Scene);
    a_Scene.Add<Corvel::PlayerLoginInfoManager>("Login");
    a_Scene.Add<PreMainMenuScript>("Next scene").m_SceneToLoad = "Splash";
}

void BuildBlankScene(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    a_Scene.Add<BlankSceneScript>("Transit");
}

} // namespace content
