#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/dorrimund.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/late_step.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/prints.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/tracks.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/story.h"
#include "content/ui/letterbox.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/ui/graphics/text.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/hub/utilities/timed_blend.h"
#include "game/hub/world/dismissable_world_space_text.h"
#include "game/hub/world/hub_position_manager.h"
#include "game/shell/achievements/achievement_system.h"
#include "game/shell/progress/progress_hooks.h"
#include "game/shell/ui/cinematic_bars.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float FACING_THE_SEA = 55, FACING_OMBRY = 108;

/// Corvel whistles, and Mr Ombry comes in over the sea and lands beside him.
class Homecoming : public Component {
public:
    Ref<Animator> m_Corvel;
    Ref<Animator> m_Ombry;
    Event<> m_OnLanded;

    void Begin() { StartRoutine(Play()); }

private:
    Routine Play()
    {
        co_await WaitForSeconds{0.8f};
        PlayEffect(Effect::Piper);
        m_Ombry->GetObject().SetActive(true);
        const RoutineHandle flight =
            StartRoutine(TimedBlend(8, std::bind_front(&Homecoming::Fly, this, m_Ombry->GetTransform().Position())));

        // He is up and waving while Mr Ombry is still far out, so that the view is plainly not waiting on nothing.
        co_await WaitForSeconds{1};
        m_Corvel->CrossFade("StandUp", 0.2f);
        co_await WaitForSeconds{2};
        m_Ombry->CrossFade("Glide", 0.4f);
        co_await WaitForSeconds{4.2f};
        m_Ombry->CrossFade("Landing", 0.25f);
        PlayEffect(Effect::WingBeat);
        StartRoutine(TimedBlend(1.2f, [this](float a_Share) {
            m_Corvel->GetTransform().SetEulerAngles(
                {0, Lerp(FACING_THE_SEA, FACING_OMBRY, SmoothStep(0, 1, a_Share)), 0});
        }));
        co_await flight;
        m_Corvel->CrossFade("Idle", 0.5f);
        PlayEffect(Effect::Grumble);
        m_OnLanded.Invoke();
    }

    /// One curve from far out on the left, round to the right and back to the spot, slowing all the way.
    void Fly(Vector3 a_Spot, float a_Share)
    {
        const auto at = [a_Spot](float a_Left) {
            return a_Spot + Vector3{19 * a_Left * (1 - 1.9f * a_Left), 8 * a_Left, 42 * a_Left * a_Left};
        };
        const float left = std::pow(1 - a_Share, 1.6f);
        const Vector3 way = (at(left) - at(left + 0.01f)).WithY(0);
        const float bank = 22 * std::sin(PI * std::sqrt(left));
        m_Ombry->GetTransform().SetPositionAndRotation(at(left),
                                                       Quaternion::LookRotation(way) * Quaternion::Euler(0, 0, -bank));
    }
};

/// A slow move of the camera from one view to another, with what only that view shows.
struct Shot {
    Vector3 from, fromTarget;
    Vector3 to, toTarget;
    float seconds = 16;
    Ref<SceneObject> dressing;
    /// What this view leaves out, as the winter's view leaves out the spring's flowers.
    Ref<SceneObject> leftOut;
};

/// Each page of the story has its own view. A cut comes while no words are up.
class ShotList : public Component {
public:
    Ref<Transform> m_Camera;
    std::vector<Shot> m_Shots;

    void Cut(std::size_t a_Shot)
    {
        StopAllRoutines();
        // Two views may leave out the same thing.
        for (const Shot& shot : m_Shots) {
            if (shot.dressing)
                shot.dressing->SetActive(false);
            if (shot.leftOut)
                shot.leftOut->SetActive(true);
        }
        if (const Shot& shot = m_Shots.at(a_Shot); shot.dressing)
            shot.dressing->SetActive(true);
        if (const Shot& shot = m_Shots.at(a_Shot); shot.leftOut)
            shot.leftOut->SetActive(false);
        StartRoutine(Corvel::TimedBlend(m_Shots.at(a_Shot).seconds, [this, a_Shot](float a_Share) {
            const Shot& shot = m_Shots.at(a_Shot);
            const float eased = SmoothStep(0, 1, a_Share);
            const Vector3 position = Lerp(shot.from, shot.to, eased);
            m_Camera->SetPositionAndRotation(
                position, Quaternion::LookRotation(Lerp(shot.fromTarget, shot.toTarget, eased) - position));
        }));
    }
};

ControllerPtr WaitingCorvel()
{
    auto controller = CorvelController();
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Sitting", CorvelSitting());
    layer.AddState("StandUp", CorvelStandUp()).To("Wave", 0.2f).After(0.95f);
    layer.AddState("Wave", CorvelWave());
    layer.AddState("Idle", CorvelIdle());
    return controller;
}

ControllerPtr ReturningOmbry()
{
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Flap", OmbryFlap());
    layer.AddState("Glide", OmbryGlide());
    layer.AddState("Landing", OmbryLanding()).To("Idle", 0.2f).After(0.95f);
    layer.AddState("Idle", OmbryIdle());
    return controller;
}

constexpr const char* SPRING_FLOWERS = "Spring Flowers";

Shore AddSpringBeach(SceneBuilder& a_Scene)
{
    const Shore shore = AddShore(a_Scene, DAWN, {.area = {-16, -8, 32, 26}, .clearings = {{-4, -8, 8, 14}}});
    AddChimneySmoke(AddHut(shore, {shore.OnGround(-6.6f, 3.4f), -30, 0.8f}).AddChild("Smoke", {1.1f, 4.4f, 0.6f}));
    shore.AddFloat({15, 26})
        .AddChild("Boat", {}, Quaternion::Euler(0, 60, 0))
        .AddComponent<MeshRenderer>(SailingBoat().ToMesh());

    SceneryBatch batch;
    batch.Add(*Driftwood(2).ToMesh(), {shore.OnGround(3.4f, 3), 20, 0.8f});
    batch.Add(*FilledPail(Color::Hex(0xA9C4D4)).ToMesh(), {shore.OnGround(-1.9f, 0.2f)});
    const auto aside = [](Vector3 a_Point) { return SmoothStep(1.2f, 3, std::abs(a_Point.x)) * 0.7f; };
    Shore unkept = shore;
    unkept.isKeptClear = [](Vector2, float) { return false; };
    unkept.Strew(batch, {Variants(GrassTuft, 6), {-7, -2.6f, 14, 1.6f}, 0.6f, aside, {0.4f, 0.7f}, Stuff::Grass});
    batch.AddTo(*shore.root);
    SceneryBatch flowers;
    unkept.Strew(flowers, {Variants(Flowers, 6), {-7, -2.6f, 14, 2.4f}, 0.4f, aside, {0.9f, 1.4f}, Stuff::Grass});
    flowers.AddTo(shore.root->AddChild(SPRING_FLOWERS));
    return shore;
}

/// A view's own light, over the spring morning of the rest: a dressing that is active only in that view. The other
/// effects follow the quality level as everywhere, but this grading is what tells a winter's day or the hour before
/// sunrise from the spring morning, so it is kept at every level: without it the words spoke of winter over summer.
SceneObject& AddGradedLight(const Shore& a_Shore, const char* a_Name, const ColorGrading& a_Grading)
{
    SceneObject& dressing = a_Shore.root->AddChild(a_Name);
    PostProcessVolume& volume = AddPostEffects(dressing, DAWN);
    volume.m_Profile.colorGrading = a_Grading;
    dressing.AddComponent<LateStep>([&grading = *volume.m_Profile.colorGrading] { grading.active = true; });
    return dressing;
}

/// Reeds close in front of the first view, bending in the wind. Tall ones only at the sides, and the middle ones
/// short enough that their heads sway below the words.
SceneObject& AddReedBed(const Shore& a_Shore, Vector3 a_View, float a_Heading)
{
    // The hunters come in the autumn, after the reeds have turned gold: a low, golden light.
    SceneObject& bed = AddGradedLight(
        a_Shore, "Reed Bed",
        {.filter = {1.06f, 0.96f, 0.8f}, .lift = {0.03f, 0.02f, 0}, .contrast = 1.02f, .saturation = 0.8f});
    SceneryBatch batch;
    const Vector3 ahead = Quaternion::Euler(0, a_Heading, 0) * Vector3::FORWARD, right{ahead.z, 0, -ahead.x};
    // Each clump is so far ahead, so far to the right, and so tall.
    constexpr std::array<Vector3, 10> CLUMPS{{{1.3f, -0.3f, 0.34f},
                                              {1.4f, 0.2f, 0.3f},
                                              {1.25f, 0.55f, 0.36f},
                                              {1.6f, -0.6f, 0.4f},
                                              {1.2f, -0.85f, 0.85f},
                                              {1.1f, 1.05f, 0.85f},
                                              {2.1f, -1.4f, 0.8f},
                                              {2, 1.7f, 0.75f},
                                              {1.8f, 0.05f, 0.26f},
                                              {1.5f, 1.3f, 0.6f}}};
    for (int seed = 0; const Vector3 clump : CLUMPS) {
        const Vector3 place = a_View + ahead * clump.x + right * clump.y;
        batch.Add(*Reeds(seed++), {a_Shore.OnGround(place.x, place.z), 40.0f * float(seed), clump.z}, Stuff::TallPlant);
    }
    batch.AddTo(bed);
    return bed;
}

/// One line of a boy's steps, down to the sea and back, in a winter's thin, cold light.
SceneObject& AddLoneTrack(const Shore& a_Shore)
{
    SceneObject& track = AddGradedLight(
        a_Shore, "Lone Track",
        {.filter = {0.84f, 0.92f, 1.06f}, .lift = {0.02f, 0.03f, 0.06f}, .contrast = 0.96f, .saturation = 0.55f});
    SceneryBatch batch;
    AddTrack(a_Shore, batch,
             {{{0.1f, -4.6f}, {0.25f, -2.4f}, {0.55f, -0.9f}, {1.3f, 1}, {2, 2.6f}, {2.6f, 4.4f}}, 0.34f},
             BareFootprint);
    // Dorrimund at her door, from where she tells him what a guest is; beside the words.
    batch.Add(*Dorrimund().ToMesh(), {a_Shore.OnGround(-4.1f, 1.4f), 118});
    batch.AddTo(track);
    return track;
}

/// The grey-blue light before sunrise, when he gets up and whistles.
SceneObject& AddBeforeSunrise(const Shore& a_Shore)
{
    return AddGradedLight(
        a_Shore, "Before Sunrise",
        {.filter = {0.52f, 0.58f, 0.8f}, .lift = {0.01f, 0.02f, 0.05f}, .contrast = 0.95f, .saturation = 0.6f});
}

} // namespace

void BuildEnding(SceneBuilder& a_Scene)
{
    const Shore shore = AddSpringBeach(a_Scene);
    AddSoundscape(a_Scene, {.music = Music::Farewell});
    SceneObject& camera =
        AddMainCamera(a_Scene, {shore.OnGround(0, 0) + Vector3{0, 1.15f, -6.2f}, -3.2f, 0, 40}).GetObject();
    CinematicBars& bars = AddCinematicBars(a_Scene);

    // Through the reeds; down the beach along the one track; behind him, towards the sea before sunrise; then the
    // view of the homecoming, which draws back at the end.
    const Vector3 ground = shore.OnGround(0, 0), wide = camera.GetTransform().Position();
    const Vector3 ahead = wide + camera.GetTransform().Forward() * 10;
    auto& shots = a_Scene.Add<ShotList>("Shots");
    shots.m_Camera = camera.GetTransform();
    // The words hang 7.6 m ahead and a little above the middle of the view, so no view may look down steeply.
    const Vector3 throughReeds = ground + Vector3{-4.4f, 0.85f, -2};
    shots.m_Shots = {
        {throughReeds, ground + Vector3{-0.5f, 0.5f, 0.3f}, ground + Vector3{-4.05f, 0.8f, -2.3f},
         ground + Vector3{-0.4f, 0.5f, 0.2f}, 16, &AddReedBed(shore, throughReeds, 59),
         &shore.root->GetTransform().Find(SPRING_FLOWERS)->GetObject()},
        // The track and the boy who sits beside it stay in view all the way, at every shape of window, and the boat
        // keeps to the right of the words. It is winter, so the spring's flowers are not out yet.
        {ground + Vector3{-0.3f, 1.45f, -5.6f}, ground + Vector3{-0.4f, 0.1f, 0.6f},
         ground + Vector3{0.1f, 1.3f, -4.2f}, ground + Vector3{-0.05f, 0.1f, 2.2f}, 16, &AddLoneTrack(shore),
         &shore.root->GetTransform().Find(SPRING_FLOWERS)->GetObject()},
        // Looking up a little, so that the trees on the dunes stand below the words; the sun is not up yet.
        {ground + Vector3{1.9f, 0.75f, 2.6f}, ground + Vector3{-0.8f, 0.9f, 0}, ground + Vector3{1.5f, 0.72f, 2.1f},
         ground + Vector3{-0.8f, 0.85f, 0}, 16, &AddBeforeSunrise(shore)},
        {wide, ahead, wide, ahead, 0},
        {wide, ahead, wide + Vector3{0, 0.35f, -1.6f}, ahead, 20},
    };

    auto& homecoming = a_Scene.Add<Homecoming>("Homecoming");
    SceneObject& corvel = a_Scene.Add("Corvel", shore.OnGround(-0.8f, 0), Quaternion::Euler(0, FACING_THE_SEA, 0));
    homecoming.m_Corvel = AddCorvel(corvel, WaitingCorvel()).animator;
    SceneObject& ombry = a_Scene.Add("Mr Ombry", shore.OnGround(0.55f, 0.1f));
    homecoming.m_Ombry = AddOmbry(ombry, ReturningOmbry()).animator;
    ombry.SetActive(false);

    // Each passage follows on an event, after a pause in which the one before dissolves, and in which the view
    // may change.
    const auto after = [&](Event<>& a_Cue, std::optional<std::size_t> a_Shot) -> Event<>& {
        auto& pause = camera.AddComponent<InvokeEventAfterDelay>();
        pause.m_DelaySeconds = 1;
        a_Cue.Subscribe(pause, &InvokeEventAfterDelay::BeginDelayedInvoke);
        if (a_Shot)
            pause.m_OnDelayComplete.Subscribe(shots, [&shots, shot = *a_Shot] { shots.Cut(shot); });
        return pause.m_OnDelayComplete;
    };
    const auto tellAfter = [&](Event<>& a_Cue, int a_Number, std::optional<std::size_t> a_Shot, bool a_IsDark = false) {
        const Passage passage = AddPassage(camera, fmt::format("story.ending.{}", a_Number), bars, a_IsDark);
        passage.text.m_ControlsCinematicBars = false;
        passage.text.m_OnDismiss.Subscribe(bars, [&bars] { bars.HideContinuePrompt(true); });
        after(a_Cue, a_Shot).Subscribe(passage.show);
        return passage;
    };
    Event<>& onStart = a_Scene.Add<InvokeEventOnStart>("Beginning").m_OnStart;
    onStart.Subscribe(bars, &CinematicBars::CutIn);
    onStart.Subscribe(shots, [&shots] { shots.Cut(0); });
    const Passage hunters = tellAfter(onStart, 1, {});
    const Passage winter = tellAfter(hunters.text.m_OnDismiss, 2, 1);
    // Before sunrise the sky is too dim for dark words.
    const Passage whistle = tellAfter(winter.text.m_OnDismiss, 3, 2, true);
    after(whistle.text.m_OnDismiss, 3).Subscribe(homecoming, &Homecoming::Begin);
    const Passage spring = tellAfter(homecoming.m_OnLanded, 4, {});
    const Passage theEnd = tellAfter(spring.text.m_OnDismiss, 5, 4);
    theEnd.words.m_FontSize = 84;

    auto& ending = a_Scene.Add<Ending>("Ending");
    ending.m_MainMenuScene = ending.GetObject().AddComponent<SceneReference>("Title");
    auto& achievement = ending.GetObject().AddComponent<AchievementGetter>();
    achievement.m_AchievementID = AchievementID::GOODBYE_MR_OMBRY;
    theEnd.text.m_OnDismiss.Subscribe(achievement, [&achievement] { achievement.UpdateAchievement(1); });
    theEnd.text.m_OnDismiss.Subscribe(&HubPositionManager::ClearPositionData);
    theEnd.text.m_OnDismiss.Subscribe(ending, &Ending::EndGame);
}

} // namespace content
