#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/ombry_clips.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/story.h"
#include "content/ui/letterbox.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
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

        co_await WaitForSeconds{3};
        m_Corvel->CrossFade("StandUp", 0.2f);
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

ControllerPtr WaitingCorvel()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Footsteps");
    controller->AddFloat("FootLift");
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
    unkept.Strew(batch, {Variants(Flowers, 6), {-7, -2.6f, 14, 2.4f}, 0.4f, aside, {0.9f, 1.4f}, Stuff::Grass});
    batch.AddTo(*shore.root);
    return shore;
}

} // namespace

void BuildEnding(SceneBuilder& a_Scene)
{
    const Shore shore = AddSpringBeach(a_Scene);
    AddSoundscape(a_Scene, {.music = Music::Farewell});
    SceneObject& camera =
        AddMainCamera(a_Scene, {shore.OnGround(0, 0) + Vector3{0, 1.15f, -6.2f}, -3.2f, 0, 40}).GetObject();
    CinematicBars& bars = AddCinematicBars(a_Scene);

    auto& homecoming = a_Scene.Add<Homecoming>("Homecoming");
    SceneObject& corvel = a_Scene.Add("Corvel", shore.OnGround(-0.8f, 0), Quaternion::Euler(0, FACING_THE_SEA, 0));
    homecoming.m_Corvel = AddCorvel(corvel, WaitingCorvel()).animator;
    SceneObject& ombry = a_Scene.Add("Mr Ombry", shore.OnGround(0.55f, 0.1f));
    homecoming.m_Ombry = AddOmbry(ombry, ReturningOmbry()).animator;
    ombry.SetActive(false);

    // Each passage follows on an event, after a pause in which the one before dissolves.
    const auto tellAfter = [&](Event<>& a_Cue, int a_Number) {
        const Passage passage = AddPassage(camera, fmt::format("story.ending.{}", a_Number), bars, false);
        passage.text.m_ControlsCinematicBars = false;
        passage.text.m_OnDismiss.Subscribe(bars, [&bars] { bars.HideContinuePrompt(true); });
        auto& pause = camera.AddComponent<InvokeEventAfterDelay>();
        pause.m_DelaySeconds = 1;
        pause.m_OnDelayComplete.Subscribe(passage.show);
        a_Cue.Subscribe(pause, &InvokeEventAfterDelay::BeginDelayedInvoke);
        return passage;
    };
    Event<>& onStart = a_Scene.Add<InvokeEventOnStart>("Beginning").m_OnStart;
    onStart.Subscribe(bars, &CinematicBars::CutIn);
    const Passage hunters = tellAfter(onStart, 1);
    const Passage winter = tellAfter(hunters.text.m_OnDismiss, 2);
    const Passage whistle = tellAfter(winter.text.m_OnDismiss, 3);
    whistle.text.m_OnDismiss.Subscribe(homecoming, &Homecoming::Begin);
    const Passage spring = tellAfter(homecoming.m_OnLanded, 4);
    const Passage theEnd = tellAfter(spring.text.m_OnDismiss, 5);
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
