/*
 * Builds what the hubs have in common and gives it back as a Hub, whose pointers lead to objects
 * in the scene. AddHub fills that Hub step by step, and its helpers read what earlier steps have
 * stored there, so the order of the steps matters. The trail's curve sets the extent of the shore
 * and the strip that is kept clear. The events of the letterbox bars decide when the menu button,
 * the keys for going back and the walking hint are there.
 */
#include "content/scenes/hubs/kit/hub.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/scenery/cameras.h"
#include "content/scenery/props/plants.h"
#include "content/scenes/hubs/kit/walkers.h"
#include "content/ui/letterbox.h"
#include "content/ui/user_profile_panel.h"
#include "content/ui/widgets.h"
#include "engine/animation/virtual_camera.h"
#include "game/hub/walking/corvel_character.h"
#include "game/hub/walking/corvel_hub_controller.h"
#include "game/hub/world/hub_position_manager.h"
#include "game/hub/world/hub_ui.h"
#include "game/hub/world/main_menu_spawner.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/menus/user_profile_set.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/progress/progress_hooks.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/cinematic_bars.h"
#include "game/shell/ui/fade_in_out.h"

#include <memory>
#include <optional>
#include <utility>

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

// In the rectangle, y stands for the world's z. Keys (0, 1), (10, -2) and (30, 3) give the corners
// (0, -2) and (30, 3). The curve needs at least one key, since both the front key and the smallest
// value are read unchecked.
Rect BoundsOf(const Curve& a_Trail)
{
    const auto [nearest, farthest] = std::ranges::minmax(a_Trail.Keys(), {}, &Curve::Key::value);
    return Rect::FromCorners({a_Trail.Keys().front().time, nearest.value}, {a_Trail.EndTime(), farthest.value});
}

ShoreDefinition AlongTrail(ShoreDefinition a_Shore, const Curve& a_Trail)
{
    const Rect trail = BoundsOf(a_Trail);
    // More is added seaward than towards the camera: a trail over x 0 to 60 and z -1 to 2 gets a
    // shore over x -7 to 67 and z -5 to 14.
    a_Shore.area = Rect::FromCorners(trail.Min() - Vector2{7, 4}, trail.Max() + Vector2{7, 12});
    // The curve is copied into the lambda, because the definition that holds it may be gone when
    // the shore asks.
    a_Shore.isKeptClear = [a_Trail](Vector2 a_Place, float a_Room) {
        // The pelican walks a little seaward of the boy, and nothing bulky may come between them and the camera.
        const float seaward = a_Place.y - a_Trail.Evaluate(a_Place.x);
        // With room 0.5, everything less than 1.8 seaward is kept clear, right up to the camera.
        // With no room, it is the strip from -0.9 to 1.3 and whatever is nearer the camera than
        // -4.2, which leaves a band between them for small things.
        return seaward < 1.3f + a_Room && (a_Room > 0 || seaward > -0.9f || seaward < -4.2f);
    };
    return a_Shore;
}

VirtualCamera& AddFollowingShot(const Hub& a_Hub, std::string a_Name, Vector3 a_Offset, float a_Pitch)
{
    auto& shot = a_Hub.scene.Add(std::move(a_Name), {}, Quaternion::Euler(a_Pitch, 0, 0)).AddComponent<VirtualCamera>();
    shot.m_Follow = a_Hub.corvel->GetTransform();
    shot.m_FollowOffset = a_Offset;
    shot.m_FollowDamping = 0.32f;
    return shot;
}

/// The menu comes up as a hub starts, so its button reloads the hub over the remembered poses. Gives the canvas of
/// the controls over the walk.
SceneObject& AddMenu(const Hub& a_Hub)
{
    VirtualCamera& shot = AddFollowingShot(a_Hub, "Menu shot", {-1.7f, 1.55f, -6.2f}, 3);
    // Above the 20 of the story's passage shots, so the menu's shot wins over them while its
    // object is active.
    shot.m_Priority = 30;
    shot.GetObject().SetActive(false);

    auto& spawner = a_Hub.scene.Add<MainMenuSpawner>("Menu spawner");
    spawner.m_LoadMainMenuFirstTime = true;
    spawner.m_MainMenuCamera = shot.GetObject();
    spawner.m_Corvel = a_Hub.corvel;
    spawner.m_CinematicBars = a_Hub.bars;
    spawner.m_UserProfileSet = AddUserProfilePanel(AddScreenCanvas(a_Hub.scene, "Profile", theme::OVERLAY));

    // The menu has a shot of its own, which should not wait for the remembered one to be over.
    auto& brain = a_Hub.camera->RequireComponent<CameraBrain>();
    a_Hub.positions->m_OnLoadingPositions.Subscribe(spawner, [&spawner, &brain] {
        // The check is queued with no delay instead of being made among the event's handlers. It
        // can switch the brain on but never off: without a menu, the brain stays as it was.
        spawner.Invoke([&brain] { brain.SetEnabled(brain.IsEnabled() || MainMenuManager::MenuIsActive()); }, 0);
    });

    // One event serves both the boy's controller and the button below, so the menu opens the same
    // way from either.
    auto& opening = a_Hub.scene.AddAsset<QNT::EventSystem::qntEvent>("Open menu");
    a_Hub.corvel->m_openInGameMenuEvent = opening;

    SceneObject& canvas = AddScreenCanvas(a_Hub.scene, "Hub controls", theme::HUD);
    Button& button = AddCornerButton(canvas, "Menu", Icon::Menu, Anchor::TOP_LEFT);
    button.GetObject().AddComponent<LateStep>([&button] {
        if (InputExtender::GetButtonDown("Help"))
            button.OnPointerClick();
    });
    // If the transition is refused, nothing more may happen, or the menu would open over a hub
    // that is not being reloaded.
    button.m_OnClick.Subscribe(spawner, [&spawner, &opening] {
        if (!SceneTransitions::TransitionManager::PopAndPush(spawner.GetObject().GetScene().Name()))
            return;
        spawner.ReturnToMenuFomHubInstance();
        opening.FireEvent(spawner);
    });

    HideUnderBars(a_Hub, AddFader(canvas, true));

    // Under the menus the keys for going back are theirs.
    auto& back = canvas.AddComponent<HubUI>();
    a_Hub.bars->m_OnCutIn.Subscribe(back, [&back] { back.SetEnabled(false); });
    a_Hub.bars->m_OnLerpOutEnd.Subscribe(back, [&back] { back.SetEnabled(true); });
    return canvas;
}

} // namespace

void HideUnderBars(const Hub& a_Hub, FadeInOut& a_Fader, std::function<bool()> a_MayShow)
{
    a_Hub.bars->m_OnCutIn.Subscribe(a_Fader, &FadeInOut::CutOut);
    a_Hub.bars->m_OnLerpInStart.Subscribe(a_Fader, &FadeInOut::FadeOut);
    // The predicate is asked each time the bars have gone, not once at the start, so whatever it
    // captures must live as long as the fader. An empty one counts as yes.
    a_Hub.bars->m_OnLerpOutEnd.Subscribe(a_Fader, [&a_Fader, mayShow = std::move(a_MayShow)] {
        if (!mayShow || mayShow())
            a_Fader.FadeIn();
    });
}

Rect Hub::AroundTrail(float a_Margin) const { return Grown(BoundsOf(trail), a_Margin); }

SceneObject& Hub::AddZone(std::string a_Name, float a_X, float a_Length) const
{
    SceneObject& zone = scene.Add(std::move(a_Name), OnTrail(a_X));
    // Rays pass through the box, and as a trigger it does not stop the boy.
    zone.SetLayer(IGNORE_RAYCAST_LAYER);
    auto& box = zone.AddComponent<BoxCollider>();
    box.m_Size = {a_Length, 5, 5};
    box.m_IsTrigger = true;
    return zone;
}

Hub AddHub(SceneBuilder& a_Scene, const HubDefinition& a_Definition)
{
    // The pointers stay null until the steps below set them. This Hub is a local that is returned
    // by value, so lambdas that run later must capture the objects it points to, not the Hub
    // itself.
    Hub hub{.scene = a_Scene,
            .shore = AddShore(a_Scene, a_Definition.mood, AlongTrail(a_Definition.shore, a_Definition.trail)),
            .trail = a_Definition.trail,
            .isDark = a_Definition.mood.night};
    AddSoundscape(a_Scene, a_Definition.sound);
    a_Scene.Add<CurrentHubManager>("Progress").m_HubToUnlock = a_Definition.flag;
    a_Scene.Add<MinigameOriginInfo>("Origin");
    hub.bars = &AddCinematicBars(a_Scene);

    hub.camera = &AddMainCamera(a_Scene).GetObject();
    hub.camera->AddComponent<CameraBrain>().m_BlendSeconds = 1.3f;
    hub.camera->AddComponent<CameraRigTeleport>();

    // The boy has to be stored before the next two calls: the pelican follows and avoids him, and
    // the walking shot follows him.
    hub.corvel = &AddWalkingCorvel(hub);
    Transform& ombry = AddFollowingOmbry(hub).GetTransform();
    AddFollowingShot(hub, "Walking shot", {1.0f, 2.15f, -7.6f}, WALKING_SHOT_PITCH);

    auto& character = hub.corvel->RequireComponent<CorvelCharacter>();
    hub.positions = &a_Scene.Add<HubPositionManager>("Remembered poses");
    hub.positions->m_Corvel = character.GetTransform();
    hub.positions->m_MrOmbry = character.m_MrOmbryTransform = ombry;
    hub.positions->m_Camera = character.m_CameraTransform = hub.camera->GetTransform();

    // Comes last, as it uses the bars, the boy, the camera's brain and the remembered poses.
    hub.controls = &AddMenu(hub);
    return hub;
}

void AddWalkingHint(const Hub& a_Hub)
{
    SceneObject& canvas = AddScreenCanvas(a_Hub.scene, "Walking hint", theme::HUD);
    // Room for two lines, which the words take in French and in a narrow window.
    SceneObject& panel = AddPanel(canvas, "Hint", Placement::At(Anchor::BOTTOM, {0, theme::SCREEN_MARGIN}, {760, 84}));
    AddIcon(panel, Icon::Footprints, Placement::At(Anchor::LEFT, {22, 0}, {32, 32}), theme::CORAL);
    AddText(panel, "hub.hint.walk", Placement::Fill(64, 4, 24, 4), theme::INSTRUCTION);

    // It waits for the story's opening words to be read, and comes once, unless the boy comes back to the hub. Once
    // he has walked a few steps the player has found out how, and it goes.
    FadeInOut& fader = AddFader(canvas, false);
    // The handlers share these two values and keep them alive after this function has returned.
    auto isDone = std::make_shared<bool>(false);
    auto shownAt = std::make_shared<std::optional<float>>();
    a_Hub.bars->m_OnLerpOutStart.Subscribe(fader, [&fader, isDone, shownAt, &boy = a_Hub.corvel->GetTransform()] {
        if (!std::exchange(*isDone, true)) {
            fader.FadeIn();
            *shownAt = boy.Position().x;
        }
    });
    canvas.AddComponent<LateStep>([&fader, shownAt, &boy = a_Hub.corvel->GetTransform()] {
        constexpr float STEPS = 4;
        // Shown at x 2, the hint goes once he is past 6 or below -2. The reset comes with it, so
        // the fade is not started again on every later frame.
        if (*shownAt && std::abs(boy.Position().x - **shownAt) > STEPS) {
            shownAt->reset();
            fader.FadeOut();
        }
    });
    // HideUnderBars would bring the hint back after each passage, so only its two hiding parts are
    // repeated here.
    a_Hub.bars->m_OnLerpInStart.Subscribe(fader, &FadeInOut::FadeOut);
    a_Hub.bars->m_OnCutIn.Subscribe(fader, &FadeInOut::CutOut);
    a_Hub.positions->m_OnLoadingPositions.Subscribe(fader, [&fader, isDone] {
        *isDone = true;
        fader.CutOut();
    });
}

void StrewForeground(const Hub& a_Hub, SceneryBatch& a_Batch, float a_Density)
{
    const auto inPatches = [&](float a_Share) {
        // The share is copied because it ends with the outer call. The rest is held by reference,
        // so the result may be used only until this function returns.
        return [&, a_Share](Vector3 a_Point) {
            const float landward = a_Hub.trail.Evaluate(a_Point.x) - a_Point.z;
            // Nothing grows within 1.3 of the trail or seaward of it, and the full share is
            // reached at 2.8. Halfway, at 2.05, with noise at 0.1, a share of 0.6 gives 0.5 * 0.5
            // * 0.6 = 0.15. Tufts and flowers read the same noise, so they share their patches.
            return SmoothStep(1.3f, 2.8f, landward) * SmoothStep(-0.15f, 0.35f, Noise(a_Point.XZ() / 3.2f, 5)) *
                   a_Share * a_Density;
        };
    };
    const Rect area = a_Hub.AroundTrail(6);
    a_Hub.shore.Strew(a_Batch, {Variants(GrassTuft, 6), area, 0.55f, inPatches(0.6f), {0.4f, 0.8f}, Stuff::Grass});
    a_Hub.shore.Strew(a_Batch, {Variants(Flowers, 6), area, 0.9f, inPatches(0.45f), {0.8f, 1.2f}, Stuff::Grass});
}

} // namespace content
