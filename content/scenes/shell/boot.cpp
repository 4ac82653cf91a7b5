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
#include "framework/quality/quality_guard.h"
#include "game/shell/boot/player_login_info_manager.h"
#include "game/shell/transitions/transition_manager.h"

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

    // The adaptation judges seconds of frames; a frame in view must never be slow for so long.
    quality.AddComponent<QualityGuard>().m_IsCovered = &Corvel::SceneTransitions::TransitionManager::IsPictureCovered;
}

template <class T> struct Kind {
};

/// What the services' boot scene holds for the whole run, in the order in which the services register.
template <class Add> void AddServices(Add a_Add)
{
    a_Add(Kind<StaticBehaviourEvents>(), "Engine events");
    a_Add(Kind<RootConsoleManager>(), "Services");
    a_Add(Kind<ConsoleUserManager>(), "Users");
    a_Add(Kind<StorageManager>(), "Storage");
    a_Add(Kind<AchievementsManager>(), "Achievements");
    a_Add(Kind<GamePresenceManager>(), "Presence");
    a_Add(Kind<MultiplayerSessionManager>(), "Sessions");
    a_Add(Kind<PermissionsManager>(), "Permissions");
    a_Add(Kind<ProfanityFilterManager>(), "Profanity filter");
    a_Add(Kind<UserProfileDisplayManager>(), "Profile display");
    a_Add(Kind<VoiceChatManager>(), "Voice chat");
}

/// What the game's boot scene holds for the whole run.
template <class Add> void AddGameServices(Add a_Add) { a_Add(Kind<Corvel::PlayerLoginInfoManager>(), "Login"); }

} // namespace

void BuildServicesBoot(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    AddServices([&]<class T>(Kind<T>, const char* a_Name) { a_Scene.Add<T>(a_Name); });
    a_Scene.Add<ConsoleManagerLoadNextScene>("Next scene");
}

void BuildGameBoot(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    AddQuality(a_Scene);
    AddGameServices([&]<class T>(Kind<T>, const char* a_Name) { a_Scene.Add<T>(a_Name); });
    a_Scene.Add<PreMainMenuScript>("Next scene").m_SceneToLoad = "Splash";
}

void ProvideServicesPassedBy(std::string_view a_StartScene)
{
    const auto make = []<class T>(Kind<T>, const char* a_Name) { SceneObject::Create(a_Name).AddComponent<T>(); };
    if (a_StartScene == ConsoleManagerLoadNextScene::SCENE_CONSOLE_MANAGERS)
        return;
    AddServices(make);
    if (a_StartScene != GAME_BOOT_SCENE)
        AddGameServices(make);
}

void BuildBlankScene(SceneBuilder& a_Scene)
{
    AddBlankPage(a_Scene);
    a_Scene.Add<BlankSceneScript>("Transit");
}

} // namespace content
