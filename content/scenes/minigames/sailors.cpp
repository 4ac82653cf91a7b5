#include "content/scenes/minigames/sailors.h"

#include "content/characters/characters.h"
#include "content/kit/late_step.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/scenes/minigames/milestone.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/user_interface.h"
#include "game/hub/utilities/invoke_events.h"
#include "game/minigames/pointer_steering.h"
#include "game/minigames/sailors/sailors_dialog_window.h"
#include "game/minigames/sailors/sailors_mr_ombry.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/transitions/scene_reference.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float GOAL = 170;
constexpr float CORRIDOR = 16;
constexpr float BOAT_Z = GOAL + 34;

/// The rules fly him at y = 0, which here is the sea; his model rides this far above.
constexpr float ALTITUDE = 3.4f;
constexpr Vector3 CAMERA_OFFSET{0, ALTITUDE + 1.7f, -5.2f};

/// How much more he turns his head than his track does, so that a small drift shows.
constexpr float HEADING_GAIN = 1.5f;

/// Rocks on both sides show how far he may be blown.
void AddReefs(const Shore& a_Shore)
{
    const auto rocks = Variants(RockCluster, 4);
    SceneryBatch batch(40);
    Random random(7);
    for (float z = -10; z < GOAL + 50; z += 7) {
        for (const float side : {-1.0f, 1.0f}) {
            const float scale = random.Range(1.8f, 4.4f);
            const Vector3 place{side * (CORRIDOR + 1.5f + scale * 1.2f + random.Range(0, 3)), -0.4f,
                                z + random.Range(-2, 2)};
            batch.Add(*rocks[random.Index(rocks.size())], {place, random.Range(0, 360), scale}, Stuff::Distant);
        }
    }
    batch.AddTo(*a_Shore.root);
}

/// A tall buoy, with a lamp that carries the whole length of the flight.
Transform& AddGoalMarker(SceneBuilder& a_Scene, const Shore& a_Shore, std::string a_Name)
{
    constexpr float LAMP_HEIGHT = ALTITUDE + 1.2f;
    Shape buoy = Lathe({{0, -0.6f},
                        {0.85f, -0.2f},
                        {0.9f, 0.35f},
                        {0.35f, 0.8f},
                        {0.24f, 1.7f},
                        {0.2f, 2.6f},
                        {0.15f, 3.5f},
                        {0.1f, LAMP_HEIGHT - 0.4f},
                        {0.4f, LAMP_HEIGHT - 0.35f},
                        {0, LAMP_HEIGHT - 0.3f}});
    buoy.PaintFaces(
        [](const Facet& a_Facet) { return Color::Hex(int(a_Facet.centre.y / 0.88f) % 2 == 0 ? 0xD8553D : 0xFBF5E6); });
    SceneObject& marker = a_Scene.Add(std::move(a_Name), {0, 0, GOAL});
    SceneObject& floating = a_Shore.AddFloat({}, &marker);
    floating.AddComponent<MeshRenderer>(buoy.ToMesh());
    const Light& lamp = AddLantern(floating, {0, LAMP_HEIGHT, 0}, 17);
    lamp.GetTransform().SetLocalScale(Vector3::ONE * 2.4f);

    // The haze would swallow an ordinary halo, so this one grows with its distance.
    SceneObject& halo = floating.AddChild("Halo", {0, LAMP_HEIGHT, 0});
    Shape glow = Lathe({{1, 0}, {0.35f, 0.001f}, {0, 0.002f}}, 12).Turn(-90, 0, 0).PaintVertices([](Vector3 a_Point) {
        const float radius = a_Point.XY().Length();
        return radius < 0.1f ? Color::Hex(0xFFF6D8) : Color::Hex(0xFFC860, radius < 0.5f ? 0.55f : 0);
    });
    halo.AddComponent<MeshRenderer>(glow.ToMesh(), Material::Create("unlit", TRANSPARENT_STATE));
    halo.AddComponent<LateStep>([&transform = halo.GetTransform()] {
        const float distance = Distance(Camera::Main()->GetTransform().Position(), transform.Position());
        transform.SetLocalScale(Vector3::ONE * (0.9f + distance * 0.011f));
    });
    return marker.GetTransform();
}

void AddStrandedBoat(const Shore& a_Shore)
{
    SceneObject& boat = a_Shore.AddFloat({0, BOAT_Z}).AddChild("Boat", {}, Quaternion::Euler(0, 62, 9));
    Shape hull = SailingBoat();
    for (const float along : {-0.9f, 0.9f}) {
        // A sailor in oilskins, with an arm up for the line.
        Shape sailor = Lathe({{0.15f, 0.1f}, {0.13f, 0.5f}, {0.06f, 0.62f}}, 6).Paint(Color::Hex(0xF2C230));
        sailor.Add(Ellipsoid({0.07f, 0.08f, 0.07f}, 6, 4).Paint(Color::Hex(0xE5AC88)), {0, 0.68f, 0});
        sailor.Add(Lathe({{0.13f, 0.71f}, {0.06f, 0.78f}, {0, 0.8f}}, 6).Paint(Color::Hex(0xF2C230)));
        sailor.Add(Tube({{0, 0.52f, 0.1f}, {0, 0.86f, 0.24f}}, 0.04f, 0.03f, 4).Paint(Color::Hex(0xF2C230)));
        hull.Add(sailor, {0.2f, 0, along});
    }
    boat.AddComponent<MeshRenderer>(hull.Scale(2.2f).ToMesh());
    AddLantern(boat, {1.2f, 2.2f, 0}, 12);
}

/// Its rotation is the flight's to turn: with none, the rain comes from ahead.
Transform& AddTurningRain(SceneObject& a_Camera)
{
    ParticleSystem& rain = AddRain(a_Camera);
    rain.GetTransform().SetLocalPosition({0, 5, 11});
    rain.m_Settings.box = {20, 4, 20};
    rain.m_Settings.direction = {0, -1, -0.9f};
    rain.m_Settings.rateOverTime = 800;
    rain.m_Settings.maxParticles = 700;
    return rain.GetTransform();
}

/// The wind as the spray shows it, as a share of the strongest first gust: a gust's first wisps come from its side a
/// moment before it blows, so that a player can see it coming and which way.
float ShownWind(const SailorsMrOmbry& a_Flight)
{
    constexpr float WARNING_SECONDS = 1.2f, WARNING_SHARE = 0.45f;
    if (!a_Flight.IsActiveAndEnabled())
        return 0;
    const float coming =
        a_Flight.ComingWind() * WARNING_SHARE * SmoothStep(WARNING_SECONDS, 0, a_Flight.SecondsToGust());
    return (a_Flight.CurrentWind() != 0 ? a_Flight.CurrentWind() : coming) / a_Flight.m_StartMaxWindStrength;
}

/// Spray that blows past him while the wind blows, thicker the stronger it is, so that its side shows where the
/// player looks. The rain turns with the gusts too, but it stays turned after a miss until the next gust is over.
void AddGustStreaks(SceneBuilder& a_Scene, const Transform& a_Model, const SailorsMrOmbry& a_Flight)
{
    constexpr int STREAKS = 9;
    constexpr float SPAN = 11, LENGTH = 1.5f, SPEED = 7;
    const auto mesh =
        Tube({{-LENGTH / 2, 0, 0}, {0, 0, 0}, {LENGTH / 2, 0, 0}}, 0.035f, 0.012f, 4)
            .PaintVertices([](Vector3 a_Point) { return Color::Hex(0xE4EEFF, 1 - std::abs(a_Point.x) / (LENGTH / 2)); })
            .ToMesh();
    SceneObject& gusts = a_Scene.Add("Gusts");
    struct Streak {
        Ref<Transform> transform;
        std::shared_ptr<Material> material;
        Vector3 place;
    };
    auto streaks = std::make_shared<std::vector<Streak>>();
    Random random(11);
    for (int i = 0; i < STREAKS; ++i) {
        const Vector3 place{random.Range(0, SPAN), random.Range(-0.6f, 1.6f), random.Range(-1.5f, 3.5f)};
        auto material = Material::Create("unlit", TRANSPARENT_STATE);
        auto& renderer = gusts.AddChild("Streak").AddComponent<MeshRenderer>(mesh, material);
        renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;
        streaks->push_back({renderer.GetTransform(), material, place});
    }
    // The storm swells with each gust, and a little before it, as the spray does.
    AddAmbienceLoop(gusts, Ambience::Gale,
                    [&a_Flight] { return std::min(std::abs(ShownWind(a_Flight)), 1.0f) * 0.8f; });
    gusts.AddComponent<LateStep>([streaks, &model = a_Model, &flight = a_Flight, wind = 0.0f, drift = 0.0f]() mutable {
        // When he has been blown onto the rocks, the spray goes with him.
        wind = Lerp(wind, ShownWind(flight), DampFactor(0.12f, Time::Delta()));
        drift += Clamp(wind, -1.5f, 1.5f) * SPEED * Time::Delta();
        for (const Streak& streak : *streaks) {
            // Each goes round the span and is clear at its ends, where it jumps back.
            const float along = std::fmod(streak.place.x + drift, SPAN) + (streak.place.x + drift < 0 ? SPAN : 0);
            const float shown = std::abs(wind) * std::min(SmoothStep(0, 2, along), SmoothStep(SPAN, SPAN - 2, along));
            streak.transform->SetPosition(model.Position() + streak.place.WithX(along - SPAN / 2));
            streak.material->SetMainColor(Color::WHITE.WithAlpha(std::min(shown * 1.4f, 0.85f)));
        }
    });
}

SailorsMrOmbry& AddFlier(SceneBuilder& a_Scene, Camera& a_Camera, Transform& a_Rain)
{
    SceneObject& bird = a_Scene.Add("Mr Ombry");
    const Character ombry = AddOmbry(bird, OmbryFlightAnimator());
    AddEffectOnMessage(bird, "WingBeat", Effect::WingBeat);
    SceneObject& model = bird.AddChild("Model", {0, ALTITUDE, 0});
    ombry.rig.Bone(OmbryBone::Body).SetParent(&model.GetTransform(), false);

    // The line trails from his bill, and a soft light keeps him white against the night.
    ombry.rig.Bone(OmbryBone::Grip)
        .GetObject()
        .AddComponent<MeshRenderer>(
            Tube({{0, 0, 0}, {0.05f, -0.3f, -0.25f}, {0.1f, -0.65f, -1}, {0.1f, -1.2f, -2.6f}, {0.1f, -2.6f, -7}},
                 0.014f, 0.014f, 4)
                .Paint(Color::Hex(0xE0C38C))
                .ToMesh());
    auto& glow = model.AddChild("Glow", {0, 2.2f, -1.5f}).AddComponent<Light>();
    glow.m_Type = LightType::Point;
    glow.m_Range = 4.5f;
    glow.m_Color = Color::Hex(0xDCE6FF);

    auto& flight = bird.AddComponent<SailorsMrOmbry>();
    // Past the line he carries the rope on to the boat and hangs over it, while the camera stays to watch. He points
    // where he is going, so that a push to the side shows at once as a turn, and a drift that carries on as a
    // heading that stays turned until it is pushed back.
    bird.AddComponent<LateStep>([&root = bird.GetTransform(), &model, &flight, camera = Ref(a_Camera.GetTransform())] {
        const Vector3 position = root.Position();
        const float beyond = std::max(position.z - GOAL, 0.0f);
        model.GetTransform().SetPosition(
            position.WithY(ALTITUDE + beyond * 0.05f).WithZ(std::min(position.z, BOAT_Z - 5)));
        const float heading =
            std::atan2(flight.CurrentSidewaysSpeed() * HEADING_GAIN, flight.m_ForwardSpeed) * RAD_TO_DEG;
        model.GetTransform().SetRotation(Quaternion::Euler(0, Clamp(heading, -60, 60), root.EulerAngles().z));
        const float x = Lerp(camera->Position().x, position.x * 0.92f, DampFactor(0.22f, Time::Delta()));
        camera->SetPosition((position + CAMERA_OFFSET).WithX(x).WithZ(std::min(position.z, GOAL) + CAMERA_OFFSET.z));
    });
    flight.m_Camera = a_Camera;
    flight.m_RainRotation = a_Rain;
    AddGustStreaks(a_Scene, model.GetTransform(), flight);
    return flight;
}

/// Gusts are gentler than his wings and come one at a time, with a calm between to steer back to the middle:
/// a newcomer who leans against each gust and then back towards the lamps gets through on the first or second
/// flight. With no steering at all the first gust takes him to the rocks in some eight seconds.
void Tune(SailorsMrOmbry& a_Flight)
{
    a_Flight.m_ForwardSpeed = 9;
    a_Flight.m_MaxSidewaysAcceleration = 2.5f;
    a_Flight.m_MaxBankingAngle = 32;
    a_Flight.m_BoundaryDistance = CORRIDOR;
    a_Flight.m_GoalDistance = GOAL;
    a_Flight.m_StartGoalWidth = 5;
    a_Flight.m_EndGoalWidth = 9;
    a_Flight.m_GoalWidthChange = 2.5f;
    a_Flight.m_StartMinWindStrength = 1.4f;
    a_Flight.m_StartMaxWindStrength = 2.2f;
    a_Flight.m_EndMinWindStrength = 0.6f;
    a_Flight.m_EndMaxWindStrength = 1;
    a_Flight.m_WindStrengthChange = 0.4f;
    a_Flight.m_MinWindStartDelay = 2.2f;
    a_Flight.m_MaxWindStartDelay = 3.4f;
    a_Flight.m_MinWindEndDelay = 0.8f;
    a_Flight.m_MaxWindEndDelay = 1.3f;
    a_Flight.m_MissWindStrength = 11;
    a_Flight.m_RainRotationRate = 420;

    // The first flight's first calm is long enough to read the opening words; later calms are the usual ones. The
    // first flight draws its calm as it begins, so the usual ones come back at once, and a flight tried again has
    // them even when the first was lost before its first gust.
    constexpr float FIRST_CALM = 5;
    const float calms[] = {a_Flight.m_MinWindStartDelay, a_Flight.m_MaxWindStartDelay};
    a_Flight.m_MinWindStartDelay = a_Flight.m_MaxWindStartDelay = FIRST_CALM;
    a_Flight.GetObject().AddComponent<LateStep>([&a_Flight, calms, isFirst = true]() mutable {
        if (isFirst && a_Flight.CurrentAttempt() > 0) {
            isFirst = false;
            a_Flight.m_MinWindStartDelay = calms[0];
            a_Flight.m_MaxWindStartDelay = calms[1];
        }
    });
}

class HiddenFromTheMenu : public Component {
    void OnEnabled() override
    {
        if (MinigameOriginInfo::FromMainMenu())
            GetObject().SetActive(false);
    }
};

SceneObject& AddWayOn(SceneObject& a_Row, SailorsDialogWindow& a_Dialog, std::string a_Name, std::string a_Term,
                      Icon a_Icon, Focus a_Focus = Focus::PointerOnly)
{
    Button& button = AddButton(a_Row, {.name = std::move(a_Name),
                                       .term = std::move(a_Term),
                                       .icon = a_Icon,
                                       .placement = Placement::Sized({400, theme::TOUCH_SIZE}),
                                       .focus = a_Focus,
                                       .onPaper = true});
    button.m_OnClick.Subscribe(a_Dialog, a_Icon == Icon::Retry ? &SailorsDialogWindow::PlayAgain
                                                               : &SailorsDialogWindow::NextScene);
    // The pointer that pressed "Try again" rests beside the middle, where it would push him from the start.
    if (a_Icon == Icon::Retry)
        button.m_OnClick.Subscribe(&PointerSteering::Park);
    return button.GetObject();
}

/// The failure card reads the keys and the pad itself, so its buttons are for the pointer and name their keys:
/// the press that means "try again" can never skip. The success card's one way on is selected as it opens, so the
/// usual keys take it as well as its own.
SailorsDialogWindow& AddResultDialog(SceneBuilder& a_Scene, SailorsMrOmbry& a_Flight)
{
    constexpr Vector2 SIZE{880, 284};
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Result", theme::DIALOG);
    auto& dialog = canvas.AddComponent<SailorsDialogWindow>();
    dialog.m_SailorsMrOmbry = a_Flight;
    dialog.m_NextScene = canvas.AddComponent<SceneReference>("HubHunters");
    dialog.m_AttemptsToSkip = 2;

    const Dialog failure = AddDialog(canvas, "Failure", "sailors.failed", "sailors.failed.rocks", SIZE);
    // It says what went wrong: a gust blew him onto the rocks, or he came to the line outside the lamps.
    failure.panel.AddComponent<InvokeEventWhenEnabled>().m_WhenEnabled.Subscribe(
        [&message = failure.message, &a_Flight] {
            const bool isPastTheLine = a_Flight.GetTransform().Position().z >= a_Flight.m_GoalDistance;
            message.SetTerm(isPastTheLine ? "sailors.failed.missed" : "sailors.failed.rocks");
        });
    // "Try again" keeps its place when the skip comes in beside it, so a hand that pressed it before finds it again.
    // The words stand at the left above it, so that a card with that one button reads as laid out from the left.
    failure.buttons.RequireComponent<LayoutGroup>().m_Alignment = Anchor::LEFT;
    for (Text* words : {&failure.heading, &failure.message})
        words->m_Alignment = Anchor::LEFT;
    RectTransform& message = failure.message.GetRectTransform();
    message.SetAnchoredPosition(message.AnchoredPosition() - Vector2{8, 0});
    AddWayOn(failure.buttons, dialog, "TryAgain", "sailors.try_again", Icon::Retry);
    dialog.m_Skip = AddWayOn(failure.buttons, dialog, "Skip", "sailors.skip", Icon::Skip);
    dialog.m_QuitButtons.push_back(AddWayOn(failure.buttons, dialog, "Quit", "sailors.quit", Icon::Back));

    const Dialog success = AddDialog(canvas, "Success", "sailors.saved", "sailors.saved.message", SIZE);
    SceneObject& onward =
        AddWayOn(success.buttons, dialog, "Continue", "sailors.continue", Icon::Next, Focus::Navigable);
    SceneObject& back =
        AddWayOn(success.buttons, dialog, "Quit", "sailors.quit.selected", Icon::Back, Focus::Navigable);
    dialog.m_SkipButtons.push_back(onward);
    dialog.m_QuitButtons.push_back(back);
    // The dialog switches these two at its start, which comes after it is first shown: a success at the first try
    // opens the card before then.
    success.panel.AddComponent<InvokeEventWhenEnabled>().m_WhenEnabled.Subscribe([onward = Ref(onward),
                                                                                  back = Ref(back)] {
        UserInterface::SetSelected((MinigameOriginInfo::FromMainMenu() ? back : onward)->GetComponent<Selectable>());
    });

    dialog.m_TryAgain = failure.panel;
    dialog.m_Success = success.panel;
    for (const auto& [panel, effect] : {std::pair{&failure.panel, Effect::Failure}, {&success.panel, Effect::Success}})
        panel->AddComponent<InvokeEventWhenEnabled>().m_WhenEnabled.Subscribe([sound = effect] { PlayEffect(sound); });
    for (SceneObject* hidden : {&canvas, &failure.panel, &success.panel, dialog.m_Skip.Get()})
        hidden->SetActive(false);

    // From the menu there is nothing to skip to, and "Quit" takes the skip's place. The dialog shows the skip anew
    // at every failure, so it is hidden whenever it is shown.
    dialog.m_Skip->AddComponent<HiddenFromTheMenu>();
    return dialog;
}

/// The night closes in round the edges, but the storm and the boat stay in view behind the card.
FadeInOut& AddBlackScreen(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Black Screen", theme::BARS);
    AddShape(canvas, "Night", Placement::Fill(), Color::Hex(0x0E1528, 0.3f));
    Image& edge = AddShape(canvas, "Edge", Placement::Fill(), Color::Hex(0x0E1528, 0.6f));
    edge.m_Softness = edge.m_BorderWidth = 260;
    return AddFader(canvas, false, 2);
}

} // namespace

void BuildSailors(SceneBuilder& a_Scene)
{
    const Shore shore = AddShore(a_Scene, NIGHT_GALE,
                                 {.area = {-30, -10, 60, GOAL + 50},
                                  .cellSize = 2.6f,
                                  .land = Beach{.waterline = -40, .straight = 200},
                                  .strewn = false});
    AddReefs(shore);
    AddStrandedBoat(shore);
    Camera& camera = AddMainCamera(a_Scene, {.position = CAMERA_OFFSET, .pitch = 7, .fieldOfView = 48});

    SailorsMrOmbry& flight = AddFlier(a_Scene, camera, AddTurningRain(camera.GetObject()));
    Tune(flight);
    flight.m_LeftGoalMarker = AddGoalMarker(a_Scene, shore, "Left Buoy");
    flight.m_RightGoalMarker = AddGoalMarker(a_Scene, shore, "Right Buoy");
    flight.m_BlackScreen = AddBlackScreen(a_Scene);
    flight.m_DialogWindow = AddResultDialog(a_Scene, flight);
    flight.m_DialogWindow->m_UIInitializer = AddMinigameOverlay(a_Scene, MinigameFlags::Sailors);
    // Full only once the sailors have the line: a bird that crosses it outside the lamps has not reached them.
    constexpr float SHORT_OF_THE_BOAT = 0.95f;
    AddProgressTrack(a_Scene, Icon::Boat, [&flight, &success = *flight.m_DialogWindow->m_Success] {
        return success.IsActiveSelf() ? 1.0f
                                      : std::min(flight.GetTransform().Position().z / GOAL, float{SHORT_OF_THE_BOAT});
    });

    AddSoundscape(a_Scene, {.music = Music::Gale, .ambience = {{Ambience::Gale}, {Ambience::Rain}}, .birds = false});
}

} // namespace content
