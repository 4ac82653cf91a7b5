#include "content/scenes/minigames/swimming/swimming_scene.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_model.h"
#include "content/kit/late_step.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/minigames/milestone.h"
#include "content/scenes/minigames/swimming/bay.h"
#include "content/scenes/minigames/swimming/dinghy.h"
#include "content/scenes/minigames/swimming/fish.h"
#include "content/scenes/minigames/swimming/swimmer_animator.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/environment/underwater_controller.h"
#include "game/hub/environment/water_fog.h"
#include "game/minigames/swimming/swimming_content.h"
#include "game/minigames/swimming/swimming_corvel.h"
#include "game/minigames/swimming/swimming_fish.h"
#include "game/minigames/swimming/swimming_mode_manager.h"
#include "game/minigames/swimming/swimming_music.h"
#include "game/minigames/swimming/swimming_ui.h"
#include "game/shell/input/directed_swipe_control.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float CAMERA_DISTANCE = 5.2f;

/// The surface, and what is seen above it. Each dive site brings its own bed.
void AddOpenWater(SceneObject& a_Root, const Shore& a_Shore)
{
    const Terrain abyss([](Vector2) { return -30.0f; }, {-14, -8, 28, 24}, 2);
    AddGroundAndSea(a_Root, abyss, UNDERWATER, DuneGrass);
    a_Root.GetTransform().Find("Sand")->GetObject().SetActive(false);
    a_Root.GetComponentInChildren<UnderwaterController>()->underwaterFogDistance = 50;

    Shape coast = Headland({120, 17, 60}, 1).Add(Lighthouse(), {29, 12, 0}).Move({110, 0, 190});
    coast.Add(Headland({230, 26, 90}, 2), {-260, 0, 380});
    a_Root.AddChild("Coast").AddComponent<MeshRenderer>(coast.ToMesh()).m_CastsShadows = false;

    SceneObject& boat = a_Shore.AddFloat(LEAP_START.XZ() + Vector2{-1.05f, 0.56f}, &a_Root);
    AddDinghy(boat.AddChild("Dinghy", {}, Quaternion::Euler(0, -62, 0)), false);
}

SwimmingCorvel& AddSwimmer(SceneBuilder& a_Scene, SceneObject& a_Root, SwimmingMusic& a_Music)
{
    Camera& camera = AddDivingCamera(a_Scene, {0, LEAP_START.y, -CAMERA_DISTANCE});
    camera.GetTransform().SetParent(&a_Root.GetTransform());
    AddDriftingSpecks(camera.GetObject());

    SceneObject& boy = a_Root.AddChild("Corvel", LEAP_START, Quaternion::Euler(0, 90, 0));
    // The camera's height follows him by the rules; along the sea it goes some of his way, so that he stays near the
    // middle of the view, where a press is read from, and the place he dives into stays in view.
    camera.GetObject().AddComponent<LateStep>([&eye = camera.GetTransform(), &swimmer = boy.GetTransform()] {
        constexpr float SHARE = 0.6f, RATE = 3;
        const Vector3 at = eye.LocalPosition();
        const float x = Lerp(at.x, swimmer.LocalPosition().x * SHARE, std::min(RATE * Time::Delta(), 1.0f));
        eye.SetLocalPosition(at.WithX(x));
    });
    const Character character = AddCorvel(boy, SwimmerAnimator());
    character.animator->SetApplyRootMotion(true);
    AddEffectSource(boy, EffectClip(Effect::Dive));
    AddEffectOnMessage(boy, "Splash", Effect::Splash);
    AddEffectOnMessage(boy, "Stroke", Effect::Bubbles, 0.35f);
    boy.AddComponent<DirectedSwipeControl>().m_SwipeDetectionThreshold = 40;

    SceneObject& splash = a_Root.AddChild("Splash", LEAP_SPLASH);
    ParticleSystem& bubbles =
        AddBubbles(character.rig.Bone(CorvelBone::Head).GetObject().AddChild("Bubbles", {0, 0.05f, 0.13f}));
    bubbles.m_Settings.ceiling = 0;
    bubbles.m_Settings.speed = {0.05f, 0.2f};
    bubbles.m_Settings.acceleration = Vector3::UP * 0.9f;
    bubbles.m_Settings.rateOverDistance = 3;
    splash.SetActive(false);
    bubbles.GetObject().SetActive(false);

    auto& swimmer = boy.AddComponent<SwimmingCorvel>();
    swimmer.m_SwimmingAreaWidth = 7.2f; // What a 4:3 screen shows.
    swimmer.m_UnderwaterSurfaceDepth = 0.5f;
    swimmer.m_BreathDuration = 18;
    swimmer.m_AimUpDownLerpRate = 2.2f;
    swimmer.m_AimUpDownDelayedDelay = 0.2f;
    swimmer.m_SplashParticles = AddSplash(splash, 1.6f);
    swimmer.m_UnderwaterBubblesParticles = bubbles;
    swimmer.m_Camera = camera;
    swimmer.m_Music = a_Music;
    return swimmer;
}

/// Three lanes, one before the swimmer and two behind, hold a hundred fish between them.
void AddSchools(SwimmingModeManager& a_Manager)
{
    const std::vector<Template> kinds = SchoolingFish();
    for (const auto& [z, most] : {std::pair{-0.5f, 24}, {1.6f, 36}, {4.2f, 40}}) {
        auto& spawner = a_Manager.m_Swimming->AddChild("Schools", {0, 0, z}).AddComponent<SwimmingFishSpawner>();
        spawner.m_FishTemplates = kinds;
        spawner.m_DespawnRangeThreshold = 2.5f;
        spawner.m_XSpawnBuffer = 1.5f;

        // They come and go beyond the edges of the widest screen.
        spawner.m_MaxXTravel = (CAMERA_DISTANCE + z) * 1.4f + spawner.m_DespawnRangeThreshold;
        spawner.m_MinSpawnDepth = 0.8f;
        spawner.m_MinSpawnInterval = 0.3f;
        spawner.m_MaxSpawnInterval = 3.6f;
        spawner.m_SpawnSpacingMultiplier = 0.8f;
        spawner.m_MinFishPerSpawn = most / 8;
        spawner.m_MaxFishPerSpawn = most / 3;
        spawner.m_MaxConcurrentFish = most;
        spawner.SetMaxSpawnDepth(SwimmingContent::SHALLOW_DEPTH);
        a_Manager.m_FishSpawners.emplace_back(spawner);
    }
}

SwimmingMusic& AddMusic(SceneBuilder& a_Scene)
{
    SceneObject& music =
        AddSoundscape(a_Scene, {.music = Music::Deep, .ambience = {}, .birds = false}).music->GetObject();
    music.AddComponent<AudioLowPassFilter>().SetEnabled(false);
    return music.AddComponent<SwimmingMusic>();
}

void AddWaterSounds(SwimmingModeManager& a_Manager)
{
    const auto submerged = [&a_Manager] {
        const SwimmingCorvel& swimmer = *a_Manager.m_Corvel;
        return swimmer.IsActiveAndEnabled() ? InverseLerp(-0.1f, -0.6f, swimmer.GetTransform().Position().y) : 0;
    };
    AddAmbienceLoop(a_Manager.GetObject(), Ambience::Underwater, submerged);
    for (const Ambience inTheAir : {Ambience::Lapping, Ambience::Breeze})
        AddAmbienceLoop(a_Manager.GetObject(), inTheAir, [submerged] { return 1 - submerged(); });
}

/// Water scatters shadows and hides the clouds, and the time that they would take goes to the caustics and the fish.
void LeaveOutWhatWaterHides(const Shore& a_Shore, SwimmingModeManager& a_Manager)
{
    SceneObject& clouds = a_Shore.root->GetTransform().Find("Clouds")->GetObject();
    a_Manager.GetObject().AddComponent<LateStep>([&a_Manager, &clouds, &sun = *a_Shore.sun] {
        sun.m_CastsShadows = a_Manager.CurrentMode() == SwimmingMode::Sailing;
        clouds.SetActive(sun.m_CastsShadows || a_Manager.m_Corvel->m_Camera->GetTransform().Position().y > -0.3f);
    });
}

/// The light fades as he goes down: the picture darkens, but not the controls and words over it. A boy who climbs
/// aboard from the deep sails on in the light.
void AddGloom(SceneBuilder& a_Scene, SwimmingModeManager& a_Manager)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Gloom", theme::SHADE);
    auto& image = AddRectangle<RawImage>(canvas, "Gloom");
    image.SetColor(Color::Hex(0x0C2C5C, 0));
    image.m_RaycastTarget = false;
    auto& fog = image.GetObject().AddComponent<WaterFog>();
    fog.m_Target = a_Manager.m_Corvel->GetTransform();
    fog.m_MaxFogDepth = 55;
    canvas.AddComponent<LateStep>([&a_Manager, &gloom = image.GetObject()] {
        gloom.SetActive(a_Manager.CurrentMode() == SwimmingMode::Swimming);
    });
}

void AddControls(SceneBuilder& a_Scene, SwimmingModeManager& a_Manager)
{
    constexpr float MARGIN = theme::SCREEN_MARGIN;
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Controls", theme::HUD);
    auto& swapper = canvas.AddComponent<SwimmingUISwapper>();
    swapper.m_SailingUI = AddRectangle(canvas, "Sailing");
    swapper.m_SwimmingUI = AddRectangle(canvas, "Swimming");
    AddGloom(a_Scene, a_Manager);

    const auto addButton = [&](const char* a_Name, const char* a_Term, Icon a_Icon) -> Button& {
        return AddButton(canvas, {a_Name, a_Term, a_Icon,
                                  Placement::At(Anchor::BOTTOM_RIGHT, {-MARGIN, MARGIN}, {290, theme::TOUCH_SIZE}),
                                  Focus::PointerOnly});
    };
    // He jumps as the press goes down, into the place that the note names then: the boat runs on after the sail is
    // let go, and by the time a hand has lifted it may have crossed into the next place.
    Button& jumpIn = addButton("JumpIn", "swimming.jump_in", Icon::Dive);
    jumpIn.GetObject().AddComponent<PointerTrigger>().m_OnPointerDown.Subscribe(a_Manager, [&jumpIn, &a_Manager] {
        if (jumpIn.AcceptsInput())
            a_Manager.SwitchToSwimming();
    });
    a_Manager.m_SailingButton = jumpIn.GetObject();
    Button& aboard = addButton("Aboard", "swimming.aboard", Icon::Boat);
    aboard.m_OnClick.Subscribe(a_Manager, &SwimmingModeManager::SwitchToSailing);
    a_Manager.m_SwimmingButton = aboard.GetObject();
    a_Manager.m_SwimmingButton->SetActive(false);

    const auto addNote = [&](SceneObject& a_Parent, const std::string& a_Term, float a_Width) -> Text& {
        SceneObject& panel = AddPanel(
            a_Parent, "Note", Placement::At(Anchor::BOTTOM_LEFT, {MARGIN, MARGIN}, {a_Width, theme::TOUCH_SIZE}));
        return AddText(panel, a_Term, Placement::Fill(22, 4, 22, 4), theme::INSTRUCTION);
    };
    // Wide enough for the longest name with its depth on one line, in either language.
    Text& site = addNote(*swapper.m_SailingUI, "", 440);
    // The boat crosses from one place to the next unseen, so the note says so as it changes.
    FadeInOut& siteFader = AddFader(site.GetTransform().Parent()->GetObject(), true, 0.45f);
    SceneObject& hint = addNote(*swapper.m_SwimmingUI, "swimming.dive_hint", 560).GetTransform().Parent()->GetObject();
    // While he swims under water, until he touches the floor on that dive, how to swim down to it, over the depth
    // gauge.
    SceneObject& down =
        AddPanel(*swapper.m_SwimmingUI, "Note",
                 Placement::At(Anchor::BOTTOM_LEFT, {MARGIN, MARGIN + theme::TOUCH_SIZE + 12}, {600, 88}));
    AddText(down, "swimming.swim_hint", Placement::Fill(22, 8, 22, 8), theme::INSTRUCTION);
    canvas.AddComponent<LateStep>([&a_Manager, &down, isFloorReached = false]() mutable {
        const SwimmingCorvel& swimmer = *a_Manager.m_Corvel;
        const bool isSurfaced = swimmer.State() == SwimmingCorvel::SwimmingState::Surfaced;
        isFloorReached = !isSurfaced &&
                         (isFloorReached || swimmer.GetTransform().Position().y <= 0.05f - swimmer.m_MaxSwimmingDepth);
        down.SetActive(swimmer.State() == SwimmingCorvel::SwimmingState::Underwater && !isFloorReached);
    });
    canvas.AddComponent<LateStep>([&a_Manager, &site, &siteFader, &hint] {
        if (const Template& below = a_Manager.CurrentContentTemplate(); below && site.Term() != below.Name()) {
            if (!site.Term().empty()) {
                siteFader.CutOut();
                siteFader.FadeIn();
                PlayEffect(Effect::UiMove, 0.5f);
            }
            site.SetTerm(below.Name());
        }
        hint.SetActive(a_Manager.m_Corvel->State() == SwimmingCorvel::SwimmingState::Surfaced);
    });
}

} // namespace

void BuildSwimming(SceneBuilder& a_Scene)
{
    const Shore shore = AddBayShore(a_Scene);
    auto& manager = a_Scene.Add<SwimmingModeManager>("Modes");
    manager.m_UIInitializer = AddMinigameOverlay(a_Scene, MinigameFlags::Swimming);
    manager.m_Sailing = a_Scene.Add("Sailing");
    AddSailing(a_Scene, shore, manager);

    SceneObject& swimming = a_Scene.Add("Swimming");
    swimming.SetActive(false);
    manager.m_Swimming = swimming;
    manager.m_Corvel = AddSwimmer(a_Scene, swimming, AddMusic(a_Scene));
    // The floor of any spot: one who never sails out to the deepest is told how he is doing all the same.
    AddMilestone(a_Scene, "swimming.deep", [&corvel = *manager.m_Corvel, hasTouched = false]() mutable {
        hasTouched = hasTouched || corvel.GetTransform().Position().y <= 0.05f - corvel.m_MaxSwimmingDepth;
        return hasTouched || corvel.HasBeenDeepest();
    });
    // Under water, how near he has come to the floor on this dive, full when he touches it. It is away while he is at
    // the surface, where the note says how to dive.
    SceneObject& depth = AddProgressTrack(a_Scene, Icon::Dive, [&corvel = *manager.m_Corvel, deepest = 0.0f]() mutable {
        const float floor = std::max(corvel.m_MaxSwimmingDepth - 0.05f, 0.1f);
        deepest = corvel.State() == SwimmingCorvel::SwimmingState::Surfaced
                      ? 0
                      : std::max(deepest, -corvel.GetTransform().Position().y / floor);
        return deepest;
    });
    depth.AddComponent<LateStep>([&depth, &manager] {
        for (Transform* child : depth.GetTransform().Children())
            child->GetObject().SetActive(manager.m_Swimming->IsActiveSelf() &&
                                         manager.m_Corvel->State() != SwimmingCorvel::SwimmingState::Surfaced);
    });
    manager.m_SplashParticles = manager.m_Corvel->m_SplashParticles->GetObject();
    AddOpenWater(swimming, shore);
    AddSchools(manager);
    LeaveOutWhatWaterHides(shore, manager);

    AddWaterSounds(manager);
    AddControls(a_Scene, manager);
}

} // namespace content
