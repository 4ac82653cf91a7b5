#include "content/scenes/minigames/eternal.h"
#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/scenes/minigames/milestone.h"
#include "content/sound/soundscape.h"
#include "content/ui/letterbox.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/hub/walking/corvel_character.h"
#include "game/minigames/eternal/eternal_corvel.h"
#include "game/minigames/eternal/eternal_mr_ombry.h"
#include "game/minigames/eternal/light_pointer.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/transitions/transition_manager.h"
#include "game/shell/ui/cinematic_bars.h"
#include "game/shell/ui/fade_in_out.h"

#include <algorithm>

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr Vector3 START{-62, 4.2f, -14};
/// The bay's one lighthouse, on the eastern islet, where the light shines when the flight can end.
constexpr Vector2 LIGHTHOUSE{95, 120};
constexpr Vector3 GATHERING{LIGHTHOUSE.x, 30, LIGHTHOUSE.y};
constexpr float GATHERING_RADIUS = 13;
/// The light's glow reaches well past its shaft, so that a bird steered by hand close past the lighthouse is in it.
constexpr float GLOW_RADIUS = GATHERING_RADIUS * 2.6f;
constexpr float LIGHTHOUSE_SCALE = 1.3f;
constexpr float CRUISING_SPEED = 9;

struct Islet {
    Vector2 centre;
    float radius, height;
};
constexpr Islet ISLETS[] = {
    {{-95, 105}, 52, 19}, {{2, 72}, 40, 12}, {{95, 120}, 58, 21}, {{-22, 150}, 38, 15}, {{60, 45}, 30, 7}};

/// Pillars of rock in the water; y is the height of each. They stand well away from the lighthouse, in the western
/// half of the bay, so that none comes between the lighthouse and a bird on his way to it, nor into the last shot.
constexpr Vector3 SEA_STACKS[] = {{-43, 13, 64}, {-37, 8, 78}, {-70, 17, 185}, {-52, 10, 198}, {-118, 14, 172}};

HeightFunction Bay()
{
    HeightFunction land =
        Beach{.waterline = 8, .meander = 7, .width = 20, .duneHeight = 7, .shelf = 45, .straight = 120};
    for (const Islet& islet : ISLETS)
        land = WithMound(std::move(land), islet.centre, islet.radius, islet.height - 1);
    return land;
}

void AddLandmarks(const Shore& a_Shore)
{
    AddChimneySmoke(AddHut(a_Shore, {a_Shore.OnGround(-71, -4), 200}).AddChild("Smoke", {1.1f, 4.4f, 0.6f}));
    SceneryBatch batch(90);
    batch.Add(*Jetty(22).ToMesh(), {{-50, 0, 4}, 10});
    batch.Add(*Lighthouse().ToMesh(),
              {a_Shore.OnGround(LIGHTHOUSE.x, LIGHTHOUSE.y) - Vector3::UP * 0.5f, 0, LIGHTHOUSE_SCALE});
    const auto rocks = Variants(RockCluster, 4);
    int placed = 0;
    for (const Vector2 place : Scatter({.area = {-150, 30, 300, 170}, .count = 30, .spacing = 16, .seed = 3})) {
        if (a_Shore.HeightAt(place.x, place.y) > -4.5f)
            batch.Add(
                *rocks[std::size_t(placed++) % rocks.size()],
                {{place.x, std::max(a_Shore.HeightAt(place.x, place.y), 0.0f) - 0.4f, place.y}, place.x * 40, 1.7f});
    }
    int seed = 0;
    for (const Vector3 stack : SEA_STACKS)
        batch.Add(*Headland({9, stack.y, 8}, ++seed).ToMesh(), {stack.WithY(0), stack.x * 7});
    batch.AddTo(*a_Shore.root);
    for (const Vector2 mooring : {Vector2{-38, 38}, {-42, 100}, {42, 105}})
        a_Shore.AddFloat(mooring)
            .AddChild("Boat", {}, Quaternion::Euler(0, mooring.x * 3, 0))
            .AddComponent<MeshRenderer>(SailingBoat().Scale(1.4f).ToMesh());
}

/// The sky is his alone for this long before the light shines and the flight can end.
constexpr float SECONDS_BEFORE_THE_LIGHT = 30;

/// Until the light shines the wild pelicans wheel over an empty stretch of sea, and nothing ends the flight there.
class Kindling : public Component {
public:
    Ref<Collider> m_Volume;
    std::shared_ptr<Material> m_Shaft;

    bool IsLit() const { return m_IsLit; }

private:
    void OnStart() override
    {
        m_Volume->SetEnabled(false);
        m_Shaft->SetMainColor(Color::WHITE.WithAlpha(0));
        StartRoutine(Kindle());
    }

    Routine Kindle()
    {
        constexpr float FADE_SECONDS = 4;
        co_await WaitForSeconds{SECONDS_BEFORE_THE_LIGHT};
        m_IsLit = true;
        PlayEffect(Effect::Chime);
        for (float seconds = 0; seconds < FADE_SECONDS; seconds += Time::Delta()) {
            m_Shaft->SetMainColor(Color::WHITE.WithAlpha(SmoothStep(0, FADE_SECONDS, seconds)));
            co_await NextFrame{};
        }
        m_Shaft->SetMainColor(Color::WHITE);
        m_Volume->SetEnabled(true);
    }

    bool m_IsLit = false;
};

/// A shaft of gold that can be seen from anywhere in the bay, with birds wheeling in it.
Kindling& AddGathering(SceneBuilder& a_Scene)
{
    SceneObject& gathering = a_Scene.Add("Gathering", GATHERING);
    gathering.SetTag(EternalMrOmbry::GAME_END_VOLUME_TAG);
    auto& volume = gathering.AddComponent<CapsuleCollider>();
    volume.m_IsTrigger = true;
    // Reaching the glow washes the whole view with its light.
    volume.m_Radius = GLOW_RADIUS;
    volume.m_Height = 260;
    auto& kindling = gathering.AddComponent<Kindling>();
    kindling.m_Volume = volume;

    Shape shaft;
    for (int ray = 0; ray < 9; ++ray) {
        // A ray is brightest along its middle and fades to nothing at its edges and its ends.
        const auto middle = GATHERING_RADIUS * 0.55f * Speckle({float(ray), 0, 0});
        Shape sheet =
            HeightField({-6, -2, 0, 2, 6}, {-GATHERING.y, 6 - GATHERING.y, 20, 110}, [](Vector2) { return 0.0f; });
        // Broad and bright enough to be told from anything else in the bay, however far off he is.
        sheet.Turn(-90, 0, 0).PaintVertices([](Vector3 a_Point) {
            const bool lit = std::abs(a_Point.x) < 2.5f && a_Point.y > 1 - GATHERING.y && a_Point.y < 100;
            return Color::Hex(0xFFF3C4, !lit ? 0 : std::abs(a_Point.x) < 1 ? 0.8f : 0.45f);
        });
        shaft.Add(sheet.Move({middle, 0, 0}).Turn(0, 20 * float(ray), 0));
    }
    kindling.m_Shaft = Material::Create("unlit", TRANSPARENT_STATE);
    gathering.AddComponent<MeshRenderer>(shaft.ToMesh(), kindling.m_Shaft);
    AddFarBirds(gathering, {}, 14);
    AddFarBirds(gathering, {0, 16, 0}, 10);
    return kindling;
}

void AddLightPointer(SceneBuilder& a_Scene, const Kindling& a_Light, const EternalMrOmbry& a_Flight)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Light Pointer", theme::HUD);
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    // The lamp's own warm light, so that it reads as the way to the light and not as a button that goes on.
    constexpr Color LAMPLIGHT = Color::Hex(0xFFE29A);
    Image& ring = AddIcon(canvas, Icon::Ring, Placement::Sized({68, 68}), theme::DEEP_CORAL);
    Image& arrow = AddShape(canvas, "Arrow", Placement::Sized({64, 64}), LAMPLIGHT, 32);
    AddIcon(arrow.GetObject(), Icon::Next, Placement::Fill(10), theme::DEEP_CORAL);
    auto& pointer = canvas.AddComponent<LightPointer>();
    pointer.m_IsLit = [&a_Light] { return a_Light.IsLit(); };
    pointer.m_Flight = a_Flight;
    pointer.m_Group = group;
    pointer.m_Arrow = arrow.GetRectTransform();
    pointer.m_Ring = ring.GetRectTransform();
    // At the lantern's height rather than the middle of the beam's reach, which lies above a bird flying low, where the
    // arrow would stand at the top of the screen over the words that say what it is for. Any height is in the light.
    pointer.m_Target = GATHERING.WithY(14);
    pointer.m_EdgeInset = 64;
    // Past the corner buttons of the overlay, and half the arrow beside them.
    pointer.m_CornerClearance = theme::SCREEN_MARGIN + theme::TOUCH_SIZE + 32 + 12;
    // Below the line that says what it is for, and half the arrow under it.
    pointer.m_TopClearance = theme::SCREEN_MARGIN + MILESTONE_HEIGHT + 32 + 8;
    pointer.m_FadeInRate = 2;
    pointer.m_FadeOutRate = 4;
}

/// The nearest place to that one which leaves room for his wings, and for the camera behind him, beside each stack.
Vector3 ClearOfStacks(Vector3 a_Position)
{
    for (const Vector3 stack : SEA_STACKS) {
        const float room = 6.5f * SmoothStep(stack.y + 5, stack.y * 0.5f, a_Position.y);
        const Vector3 offset = (a_Position - stack).WithY(0);
        a_Position += offset.Normalised() * std::max(room - offset.Length(), 0.0f);
    }
    return a_Position;
}

EternalMrOmbry& AddFlier(SceneBuilder& a_Scene, const Shore& a_Shore)
{
    SceneObject& bird = a_Scene.Add("Mr Ombry", START, Quaternion::Euler(0, 8, 0));
    SceneObject& model = bird.AddChild("Model", Vector3::DOWN * OMBRY_BODY_HEIGHT);
    AddOmbry(model, OmbryFlightAnimator());
    AddEffectOnMessage(model, "WingBeat", Effect::WingBeat);
    bird.AddComponent<SphereCollider>();

    auto& flight = bird.AddComponent<EternalMrOmbry>();
    flight.m_BaseFlyingSpeed = CRUISING_SPEED;
    flight.m_MaxFlyingSpeed = 19;
    flight.m_FlapSpeedBonus = 3.2f;
    flight.m_SecondsBetweenFlaps = 0.62f;
    flight.m_SpeedDecay = 2.2f;
    flight.m_TurnSpeed = 55;
    flight.m_TurnThreshold = 0.12f;
    flight.m_BankingSpeed = 80;
    flight.m_MaxBankingAngle = 38;
    // A pointer resting near the middle flies him straight on, and one must go well out to turn him hard.
    flight.m_PointerDeadZone = 0.22f;
    flight.m_PointerCurve = 1.6f;

    // The centre lies below the sea, which makes the sphere a low, wide dome.
    flight.m_ReferencePoint = a_Scene.Add("Leash", {0, -210, 90}).GetTransform();
    flight.m_MaxDistanceFromReferencePoint = 275;

    // A dive ends in a skim over the sand or the waves, and he slips round the stacks.
    bird.AddComponent<LateStep>([&transform = bird.GetTransform(), terrain = a_Shore.terrain] {
        const Vector3 position = ClearOfStacks(transform.Position());
        transform.SetPosition(
            position.WithY(std::max(position.y, std::max(terrain->HeightAt(position.XZ()), 0.0f) + 1.5f)));
    });
    return flight;
}

CameraBrain& AddChaseCamera(SceneBuilder& a_Scene, Transform& a_Bird, const Shore& a_Shore)
{
    Camera& camera = AddMainCamera(a_Scene, {.position = START});
    auto& brain = camera.GetObject().AddComponent<CameraBrain>();
    brain.m_BlendSeconds = 2.5f;
    a_Shore.sun->m_ShadowDistance = 45;

    auto& chase = a_Scene.Add<VirtualCamera>("Chase");
    chase.m_Follow = chase.m_LookAt = a_Bird;
    chase.m_FollowsHeading = true;
    chase.m_FollowOffset = {0, 1.5f, -2.9f};
    chase.m_FollowDamping = 0.16f;
    chase.m_LookAtOffset = {0, 0.9f, 0};
    chase.m_FieldOfView = 52;
    return brain;
}

/// The closing shot: he levels out, the flock forms up around him, and they fly into the sunset.
class Farewell : public Component {
public:
    Ref<EternalMrOmbry> m_Flight;
    Ref<UIInitializer> m_Overlay;
    Ref<CinematicBars> m_Bars;
    Ref<CameraBrain> m_Brain;
    Ref<FadeInOut> m_Arrival;
    Ref<FadeInOut> m_Caption;
    Ref<Transform> m_Flock;
    Ref<VirtualCamera> m_Shot;
    /// Over the whole view, under the bars.
    Ref<CanvasGroup> m_Glow;
    std::shared_ptr<const Terrain> m_Terrain;
    float m_SunHeading = 0;
    /// Where the lighthouse's lamp shines.
    Ref<Transform> m_Lamp;

private:
    void OnStart() override { StartRoutine(Play()); }

    Routine Play()
    {
        // The second line comes a moment after the first has gone, and stays long enough to be read at leisure.
        constexpr float CAPTION_AFTER = 0.8f, CAPTION_SECONDS = 6.5f;
        constexpr float SECONDS = ARRIVAL_WORDS_SECONDS + CAPTION_AFTER + CAPTION_SECONDS;
        m_Flight->SetEnabled(false);
        m_Overlay->SetHelpAvailable(false);
        m_Overlay->FadeOut();
        m_Bars->LerpIn();
        PlayEffect(Effect::Success);
        // The camera cuts to the shot of the lighthouse at the height of the light that he flies into, so that the
        // words that say where he is come over the lighthouse, not over the sea that he was flying past.
        StartRoutine(Glow());
        Invoke(
            [this] {
                m_Brain->m_BlendSeconds = 0;
                m_Shot->SetEnabled(true);
            },
            GLOW_RISE);
        // First what has happened, then what it means, each on the bar, where no edge of it crosses the words. The
        // bar is in long before the light has cleared, and the first words wait for that.
        Invoke([this] { m_Arrival->FadeIn(); }, ARRIVAL_SECONDS);
        Invoke([this] { m_Arrival->FadeOut(); }, ARRIVAL_SECONDS + ARRIVAL_WORDS_SECONDS);
        Invoke([this] { m_Caption->FadeIn(); }, ARRIVAL_SECONDS + ARRIVAL_WORDS_SECONDS + CAPTION_AFTER);
        StartRoutine(FlyAway());
        co_await WaitForSeconds{ARRIVAL_SECONDS + SECONDS};

        using SceneTransitions::TransitionManager;
        if (MinigameOriginInfo::FromMainMenu())
            TransitionManager::Pop();
        else
            TransitionManager::PopAndPush("Ending");
    }

    static constexpr float GLOW_RISE = 0.4f, GLOW_HOLD = 0.15f, GLOW_FALL = 0.9f;
    static constexpr float ARRIVAL_SECONDS = GLOW_RISE + GLOW_HOLD + GLOW_FALL;
    /// How long the words that say he has reached the light stay up: long enough that a player who looks away from
    /// his flapping for a moment still sees them.
    static constexpr float ARRIVAL_WORDS_SECONDS = 3.8f;

    /// He flies into the light: it fills the view, wherever the camera looks, and is gone before the words that say
    /// so come.
    Routine Glow()
    {
        constexpr float BRIGHTEST = 1;
        for (float seconds = 0; seconds < ARRIVAL_SECONDS; seconds += Time::Delta()) {
            m_Glow->SetAlpha(BRIGHTEST * (seconds < GLOW_RISE
                                              ? SmoothStep(0, GLOW_RISE, seconds)
                                              : SmoothStep(ARRIVAL_SECONDS, GLOW_RISE + GLOW_HOLD, seconds)));
            co_await NextFrame{};
        }
        m_Glow->SetAlpha(0);
    }

    /// Where the shot of the lighthouse stands from him, in the axes of a heading towards the lamp: behind him and a
    /// little to his right, as near as lets him and the lamp both lie well inside the picture, and high enough for
    /// the ground between not to hide him. It changes smoothly as he glides, since the shot follows it without lag.
    Vector3 LighthouseStation(const Vector3& a_Bird, const Quaternion& a_Lampward) const
    {
        // Aimed between the two, each is then no further than half of this from the middle of the view, which is 50
        // degrees high.
        constexpr float SPAN_DEGREES = 32, NEAREST = 12, FURTHEST = 34, CLEARANCE = 2;
        const auto from = [&](float a_Back) { return Vector3{0.3f * a_Back, 0.08f * a_Back, -a_Back}; };
        const auto span = [&](float a_Back) {
            const Vector3 camera = a_Bird + a_Lampward * from(a_Back);
            return Angle(m_Lamp->Position() - camera, a_Bird - camera);
        };
        // The span shrinks as the camera draws back.
        float nearer = NEAREST, further = FURTHEST;
        if (span(nearer) <= SPAN_DEGREES)
            further = nearer;
        while (further - nearer > 0.01f) {
            const float middle = (nearer + further) / 2;
            if (span(middle) <= SPAN_DEGREES)
                further = middle;
            else
                nearer = middle;
        }
        Vector3 station = from(further);
        // Raised by the least that clears the ground at each point of the line to him, which rises with the camera
        // by less the nearer it is to him.
        const Vector3 camera = a_Bird + a_Lampward * station;
        float raise = 0;
        for (const float along : {0.0f, 0.25f, 0.5f, 0.75f}) {
            const Vector3 point = Lerp(camera, a_Bird, along);
            raise = std::max(raise, (m_Terrain->HeightAt(point.XZ()) + CLEARANCE - point.y) / (1 - along));
        }
        station.y += raise;
        return station;
    }

    Routine FlyAway()
    {
        // While the words say that he has reached the light, he glides on slowly and the camera looks past him at the
        // lighthouse; then it swings round behind him as he makes for the sun at his own speed. He keeps his way
        // until the camera has cut, so that nothing whirls round in the view as the light comes.
        constexpr float LIGHTHOUSE_SECONDS = ARRIVAL_SECONDS + ARRIVAL_WORDS_SECONDS, SWING_SECONDS = 2, GLIDE = 0.45f;
        constexpr Vector3 CHASE{2.2f, 0.5f, -6.5f};
        Transform& bird = m_Flight->GetTransform();
        const Quaternion sunward = Quaternion::Euler(-7, m_SunHeading, 0);
        const Quaternion onward = Quaternion::LookRotation(bird.Forward().WithY(0).Normalised());
        // Right under the lamp there is no way towards it, and the lighthouse is looked at the way he flies.
        const Vector3 toLamp = (m_Lamp->Position() - bird.Position()).WithY(0);
        const Quaternion lampward = toLamp.Length() > 1 ? Quaternion::LookRotation(toLamp.Normalised()) : onward;
        Animator& wings = *m_Flight->GetObject().GetComponentInChildren<Animator>();
        for (float seconds = 0;; seconds += Time::Delta()) {
            const float swing = SmoothStep(LIGHTHOUSE_SECONDS, LIGHTHOUSE_SECONDS + SWING_SECONDS, seconds);
            wings.SetBool("Flap", seconds > LIGHTHOUSE_SECONDS);
            bird.SetRotation(
                Slerp(bird.Rotation(), seconds < GLOW_RISE ? onward : sunward, DampFactor(0.7f, Time::Delta())));
            bird.Translate(bird.Forward() * (Lerp(GLIDE, 1, swing) * CRUISING_SPEED * Time::Delta()));
            GetTransform().SetPositionAndRotation(bird.Position(),
                                                  Slerp(lampward, Quaternion::Euler(0, m_SunHeading, 0), swing));
            // Until the swing, aimed half way round from him to the lamp, as the camera sees them.
            const Vector3 station = LighthouseStation(bird.Position(), lampward);
            const Vector3 camera = bird.Position() + lampward * station;
            const Vector3 between =
                (bird.Position() - camera).Normalised() + (m_Lamp->Position() - camera).Normalised();
            m_Shot->m_LookAtOffset = (camera + between * station.Length() - bird.Position()) * (1 - swing);

            // The others sink into their places from above, and the camera falls behind.
            m_Flock->SetLocalPosition(Vector3{0, 16, -14} * SmoothStep(3.5f, 0, seconds));
            m_Shot->m_FollowOffset = Lerp(station, CHASE * (1 + std::pow(seconds / 6, 3.0f)), swing);
            co_await NextFrame{};
        }
    }
};

SceneObject& AddFarewell(SceneBuilder& a_Scene, EternalMrOmbry& a_Flight, CameraBrain& a_Brain,
                         UIInitializer& a_Overlay, const Shore& a_Shore, float a_SunHeading, Vector3 a_Lamp)
{
    SceneObject& root = a_Scene.Add("Farewell", GATHERING, Quaternion::Euler(0, a_SunHeading, 0));
    root.SetActive(false);
    auto& farewell = root.AddComponent<Farewell>();
    farewell.m_Flight = a_Flight;
    farewell.m_Overlay = a_Overlay;
    farewell.m_Bars = AddCinematicBars(a_Scene);
    farewell.m_Brain = a_Brain;
    farewell.m_Terrain = a_Shore.terrain;
    farewell.m_SunHeading = a_SunHeading;
    farewell.m_Lamp = a_Scene.Add("Lamp", a_Lamp).GetTransform();

    SceneObject& flock = root.AddChild("Flock");
    farewell.m_Flock = flock.GetTransform();
    const ControllerPtr flapping = ControllerOf(OmbryFlap());
    for (const Vector3 place :
         {Vector3{-2.2f, 0.2f, 1.6f}, {2.3f, -0.1f, 1.8f}, {0.1f, 0.7f, 4}, {-4.4f, -0.5f, -0.2f}})
        AddOmbry(flock.AddChild("Wild Pelican", place), flapping).animator->SetSpeed(0.9f + place.x * 0.04f);

    auto& shot = root.AddChild("Shot").AddComponent<VirtualCamera>();
    farewell.m_Shot = shot;
    shot.m_Priority = 20;
    shot.m_FieldOfView = 50;
    shot.SetEnabled(false);
    shot.m_Follow = root.GetTransform();
    shot.m_FollowsHeading = true;
    shot.m_LookAt = a_Flight.GetTransform();

    SceneObject& glow = AddScreenCanvas(a_Scene, "Glow", theme::HUD);
    AddRectangle(glow, "Light", Placement::Fill()).AddComponent<Image>().SetColor(Color::Hex(0xFFF3C4));
    farewell.m_Glow = glow.AddComponent<CanvasGroup>();
    farewell.m_Glow->SetAlpha(0);
    farewell.m_Glow->SetBlocksRaycasts(false);

    SceneObject& canvas = AddScreenCanvas(a_Scene, "Caption", theme::OVERLAY);
    theme::TextStyle style = theme::STORY;
    style.color = theme::PAPER;
    style.size = 30;
    AddText(canvas, "eternal.farewell", Placement::Strip(0, 8, 56, theme::SCREEN_MARGIN), style);
    farewell.m_Caption = AddFader(canvas, false, 1.2f);
    SceneObject& arrival = AddScreenCanvas(a_Scene, "Arrival", theme::OVERLAY);
    AddText(arrival, "eternal.reached", Placement::Strip(0, 8, 56, theme::SCREEN_MARGIN), style);
    farewell.m_Arrival = AddFader(arrival, false, 0.4f);
    return root;
}

void AddWavingCorvel(SceneBuilder& a_Scene, const Shore& a_Shore)
{
    SceneObject& boy = a_Scene.Add("Corvel", a_Shore.OnGround(-56.5f, -2), Quaternion::Euler(0, 205, 0));
    auto waving = std::make_shared<AnimatorController>(*ControllerOf(CorvelWave()));
    waving->AddFloat("Speed");
    waving->AddBool("IsTurning");
    AddCorvel(boy, waving);
    boy.AddComponent<RigidBody>().SetKinematic(true);
    boy.AddComponent<CorvelCharacter>();
    boy.AddComponent<CorvelHubController>();

    // It is the hubs' boy, but here the player's input is the pelican's.
    auto& pause = boy.AddComponent<EternalCorvel>();
    boy.AddComponent<InvokeEventOnStart>().m_OnStart.Subscribe(pause, &EternalCorvel::PauseMovement);
}

/// Its lamp, and its tower down to the middle.
std::vector<Vector3> LighthouseInView(const Shore& a_Shore)
{
    const Vector3 foot = a_Shore.OnGround(LIGHTHOUSE.x, LIGHTHOUSE.y) - Vector3::UP * 0.5f;
    std::vector<Vector3> points;
    for (const float height : {11.9f, 9.5f, 7.0f})
        points.push_back(foot + Vector3::UP * (LIGHTHOUSE_SCALE * height));
    return points;
}

} // namespace

void BuildEternal(SceneBuilder& a_Scene)
{
    Mood mood = AMBER_EVENING;
    mood.hazeDistance = 380;
    const Shore shore = AddShore(a_Scene, mood,
                                 {.area = {-170, -50, 340, 280},
                                  .cellSize = 5,
                                  .land = Bay(),
                                  .farLighthouse = false,
                                  .clearings = {{-80, -12, 40, 24}}});
    AddLandmarks(shore);
    const Kindling& light = AddGathering(a_Scene);
    AddWavingCorvel(a_Scene, shore);

    EternalMrOmbry& flight = AddFlier(a_Scene, shore);
    CameraBrain& brain = AddChaseCamera(a_Scene, flight.GetTransform(), shore);
    flight.m_EndingCutscene = AddFarewell(a_Scene, flight, brain, AddMinigameOverlay(a_Scene, MinigameFlags::Eternal),
                                          shore, mood.sun.heading, LighthouseInView(shore).front());
    // The line stays up until he is there, so that the arrow's meaning is on the screen for as long as it shows, but
    // it grows faint over the lighthouse that it speaks of.
    AddMilestone(
        a_Scene, "eternal.light", [&light] { return light.IsLit(); }, [&flight] { return !flight.IsEnabled(); },
        INFINITY, LighthouseInView(shore));
    AddLightPointer(a_Scene, light, flight);
    // Half the bar fills as the light kindles, so that the wait has an end in sight, and the rest as he comes to it.
    // It goes with the rest of the overlay once he is there.
    SceneObject& track = AddProgressTrack(a_Scene, Icon::Ring, [&light, &flight, waited = 0.0f, from = 0.0f]() mutable {
        if (!light.IsLit()) {
            waited += Time::Delta();
            return 0.5f * std::min(waited / SECONDS_BEFORE_THE_LIGHT, 1.0f);
        }
        const float away =
            std::max(Distance(flight.GetTransform().Position().XZ(), GATHERING.XZ()) - GLOW_RADIUS, 0.0f);
        from = from > 0 ? from : std::max(away, 1.0f);
        return 0.5f + 0.5f * Clamp(1 - away / from, 0.0f, flight.IsEnabled() ? 0.95f : 1.0f);
    });
    track.AddComponent<LateStep>([&track, &flight] {
        for (Transform* child : track.GetTransform().Children())
            child->GetObject().SetActive(flight.IsEnabled());
    });
    // A hand that sees the light come ahead late, or steers by the arrow a glance at a time, is not carried past it.
    flight.m_Beacon = GATHERING;
    flight.m_IsBeaconLit = [&light] { return light.IsLit(); };
    flight.m_BeaconCatchDegrees = 3;

    AddSoundscape(a_Scene,
                  {.music = Music::Flight, .ambience = {{Ambience::Surf, 0.4f}, {Ambience::Slipstream, 0.6f}}});
}

} // namespace content
