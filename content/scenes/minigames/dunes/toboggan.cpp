#include "content/scenes/minigames/dunes/dunes.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_model.h"
#include "content/characters/ombry_clips.h"
#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "content/scenery/shore/ground.h"
#include "content/scenes/minigames/dunes/slope.h"
#include "content/scenes/minigames/milestone.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/minigames/dunes/dunes_toboggan.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

using Bone = CorvelBone;

/// The toboggan's origin is this far above the sand.
constexpr float CLEARANCE = 0.12f;
constexpr float TOP_SPEED = 14;
/// The slope has no foot, so the ride is praised when it has gone this far: some 19 s of coasting from the top, less
/// when Space or a press speeds him up.
constexpr float FAR_DOWN = 120;

Shape Toboggan()
{
    constexpr Color WOOD = Color::Hex(0xB9854F), PAINT = Color::Hex(0x3F7F9A), ROPE = Color::Hex(0xE9DAB4);
    const std::vector<Vector3> keel{{0, -0.07f, -1.1f}, {0, -0.08f, 0.45f}, {0, -0.05f, 0.68f},
                                    {0, 0.06f, 0.82f},  {0, 0.2f, 0.8f},    {0, 0.24f, 0.69f}};
    Shape toboggan;
    for (int slat = -2; slat <= 2; ++slat) {
        std::vector<Section> sections;
        for (const Vector3 point : keel)
            sections.push_back({point.WithX(0.115f * float(slat)), {0.062f, 0.018f}});
        toboggan.Add(Loft(sections, 6).Paint(slat % 2 == 0 ? WOOD : PAINT));
    }
    for (const Vector3 batten : {Vector3{0, -0.045f, -0.95f}, {0, -0.05f, 0.4f}, {0, 0.245f, 0.69f}})
        toboggan.Add(Box({0.6f, 0.035f, 0.06f}).Paint(WOOD.Shaded(0.8f)), batten);
    toboggan.Add(Tube({{0.27f, 0.245f, 0.69f}, {0.24f, 0.26f, 0.3f}, {0.17f, 0.3f, -0.3f}}, 0.011f, 0.011f, 4)
                     .Paint(ROPE)
                     .AddMirrorImage());
    return toboggan.Mottle(0.03f);
}

/// Seated at the back, with the ropes in his fists and Mr Ombry before him. A positive lean is to his right.
AnimationClip Riding(float a_Lean, float a_Speed)
{
    return SampledClip("Ride", 0.8f, Playback::Loop, [=](float a_Phase) {
        const float shake = Wave(4 * a_Phase) * a_Speed;
        Pose pose(CorvelSkeleton());
        pose.Shift(Bone::Hips, {0, -0.62f + 0.004f * shake, -0.6f})
            .Turn(Bone::Hips, -14 + 10 * a_Speed, 0, -9 * a_Lean);
        pose.Turn(Bone::Spine, 8 + 10 * a_Speed, 6 * a_Lean, -12 * a_Lean).Turn(Bone::Chest, 4, 0, -5 * a_Lean);
        pose.Orient(Bone::Head, -12 + 1.5f * shake, -10 + 14 * a_Lean, -8 * a_Lean)
            .Turn(Bone::Hair, -26 * a_Speed + 12 * shake);
        for (const float side : {-1.0f, 1.0f}) {
            const int foot = side > 0 ? Bone::RightFoot : Bone::LeftFoot;
            pose.Reach(foot, {0.14f * side, 0.03f, -0.1f}, {0.3f * side, 1, 0}).Orient(foot, -45, 10 * side);
            pose.Reach(side > 0 ? Bone::RightHand : Bone::LeftHand, {0.17f * side, 0.3f, -0.34f}, {side, -0.6f, -0.4f});
        }
        return pose;
    });
}

/// Lifted off his seat, or pressed into it, by the toboggan's height above the sand.
Motion Bounce(const char* a_Parameter, float a_Lift)
{
    Pose lifted(CorvelSkeleton());
    lifted.Shift(Bone::Spine, {0, a_Lift * 0.3f, 0}).Turn(Bone::Spine, -a_Lift * 90).Turn(Bone::Hair, -a_Lift * 160);
    return Motion::Blend(a_Parameter, {{CLEARANCE, StillClip("Seated", Pose(CorvelSkeleton()))},
                                       {CLEARANCE + 0.3f, StillClip("Lifted", lifted)}});
}

ControllerPtr RiderAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Forward", "LeftRight", "PosY", "PrevPosY"})
        controller->AddFloat(name);
    const auto leaning = [](float a_Speed) {
        return Motion::Blend("LeftRight",
                             {{-1, Riding(-1, a_Speed)}, {0, Riding(0, a_Speed)}, {1, Riding(1, a_Speed)}});
    };
    controller->BaseLayer().AddState("Ride", Motion::Blend("Forward", {{0, leaning(0)}, {1, leaning(1)}}));

    // The two cancel while the height is steady: he rises as the sand falls away, and dips as it comes back.
    controller->AddAdditiveLayer().AddState("Now", Bounce("PosY", 0.12f));
    controller->AddAdditiveLayer().AddState("Before", Bounce("PrevPosY", -0.12f));
    return controller;
}

AnimationClip Surfing()
{
    return SampledClip("Surf", 2.4f, Playback::Loop, [](float a_Phase) {
        Pose pose = OmbryStanding();
        pose.Shift(OmbryBone::Body, {0, -0.02f, 0})
            .Turn(OmbryBone::Body, -8, 0, 5 * Wave(a_Phase))
            .Orient(OmbryBone::Head, -6, -38);
        SpreadOmbrysWings(pose, 1)
            .TurnBoth(OmbryBone::RightWing, -25, 10, 24)
            .Turn(OmbryBone::Crest, 12 * Wave(10 * a_Phase));
        BeatOmbrysWings(pose, 3 * a_Phase, 0.2f).Turn(OmbryBone::Pouch, 0, 0, 8 * Wave(7 * a_Phase));
        return PlantOmbrysFeet(pose);
    });
}

/// A cloud of fine sand that the toboggan leaves hanging over its track.
ParticleSystem& AddHangingDust(SceneObject& a_Object)
{
    ParticleSystem& dust = AddSandSpray(a_Object, 1);
    ParticleSettings& cloud = dust.m_Settings;
    cloud.rateOverTime = 0;
    cloud.radius = 0.35f;
    cloud.spread = {20, 80};
    cloud.lifetime = {0.9f, 1.5f};
    cloud.speed = {0.4f, 1.4f};
    cloud.size = {0.25f, 0.5f};
    cloud.color = LIT_SAND.WithAlpha(0.3f);
    cloud.otherColor = LIT_SAND.WithAlpha(0.15f);
    cloud.acceleration = {0, 0.3f, 0};
    cloud.drag = 1.5f;
    cloud.sizeOverLife = {{0, 0.4f}, {1, 1.8f}};
    cloud.alphaOverLife = {{0, 0}, {0.15f, 1}, {1, 0}};
    return dust;
}

/// The faster he goes, the wider the view opens, the more it shakes and the more grit streams past it.
void AddRush(SceneObject& a_Stage, Camera& a_Camera, const RigidBody& a_Body)
{
    ParticleSystem& grit = AddRain(a_Camera.GetObject());
    ParticleSettings& streaks = grit.m_Settings;
    grit.GetTransform().SetLocalPosition({0, -0.9f, 2.5f});
    streaks.prewarm = false;
    streaks.rateOverTime = 0;
    streaks.box = {7, 1.2f, 3};
    streaks.direction = Vector3::FORWARD;
    streaks.spread = {0, 6};
    streaks.lifetime = {0.6f};
    streaks.speed = {5, 8};
    streaks.size = {0.008f, 0.016f};
    streaks.color = LIT_SAND.WithAlpha(0.45f);
    streaks.alphaOverLife = {{0, 0}, {0.15f, 1}, {1, 0}};
    streaks.stretch = 0.05f;
    const float fieldOfView = a_Camera.m_FieldOfView;
    a_Stage.AddComponent<LateStep>([&grit, &a_Camera, &a_Body, fieldOfView] {
        const float rush = SmoothStep(0.3f, 1, a_Body.Velocity().Length() / TOP_SPEED);
        a_Camera.m_FieldOfView = fieldOfView + 9 * rush;
        grit.m_Settings.rateOverTime = 260 * rush;
        const float time = Time::Now() * 11;
        const Vector3 shake{Noise({time, 0.5f}), Noise({0.5f, time}), 0};
        Transform& camera = a_Camera.GetTransform();
        camera.SetPosition(camera.Position() + camera.Rotation() * shake * (0.022f * rush));
    });
}

void Tune(DunesToboggan& a_Toboggan)
{
    a_Toboggan.m_MovementStrength = 6600;
    a_Toboggan.m_UpTorquePower = 260;
    a_Toboggan.m_ForwardTorquePower = 320;
    a_Toboggan.m_DampingCoefficient = 24;
    a_Toboggan.m_DefaultMaxVelocity = 7.5f;
    a_Toboggan.m_AbsoluteMaxVelocity = TOP_SPEED;
    a_Toboggan.m_Acceleration = 3.5f;
    a_Toboggan.m_SteeringTurnRate = 80;
    a_Toboggan.m_MaxSteeringAngle = 24;
    a_Toboggan.m_HorizontalInputThreshold = 0.2f;
    a_Toboggan.m_PrevPosYDelay = 0.15f;
}

} // namespace

void BuildDunes(SceneBuilder& a_Scene)
{
    const Quaternion downhill = Quaternion::Euler(SLOPE_DEGREES, 0, 0);
    SceneObject& object = a_Scene.Add("Toboggan", OnSlope(0, 8) + Vector3::UP * (CLEARANCE + 0.1f), downhill);
    object.AddComponent<MeshRenderer>(Toboggan().ToMesh());
    AddCorvel(object, RiderAnimator());
    // Before the boy, so that the camera behind them sees the boy whole, and the bird's spread wings beyond him.
    AddOmbry(object.AddChild("Mr Ombry", {0, -0.05f, 0.3f}), ControllerOf(Surfing()));

    // Two runners with round ends glide over the facets' edges, where a box would catch.
    for (const float side : {-0.2f, 0.2f}) {
        auto& runner = object.AddComponent<CapsuleCollider>();
        runner.m_Axis = CapsuleCollider::Axis::Z;
        runner.m_Centre = {side, 0, -0.15f};
        runner.m_Radius = CLEARANCE;
        runner.m_Height = 1.9f;
        runner.m_Friction = 0;
    }
    auto& body = object.AddComponent<RigidBody>();
    body.m_Mass = 30;
    body.m_Drag = 0.12f;
    AddResetSensor(object);

    ParticleSystem& plume = AddPlume(object.AddChild("Plume", {0, -CLEARANCE, -0.7f}, downhill.Inverse()));
    plume.m_Settings.size = {0.04f, 0.12f};
    ParticleSystem& dust = AddHangingDust(object.AddChild("Dust", {0, -CLEARANCE, -0.9f}));
    const auto travelled = std::make_shared<float>(0.0f);
    object.AddComponent<LateStep>([&plume, &dust, &body, travelled] {
        const float speed = body.Velocity().Length();
        plume.m_Settings.rateOverTime = speed * 34;
        dust.m_Settings.rateOverTime = std::max(speed - 4, 0.0f) * 5;
        *travelled += speed * Time::Delta();
    });
    AddAmbienceLoop(object, Ambience::SandSlide, [&body] { return body.Velocity().Length() / TOP_SPEED; });

    auto& toboggan = object.AddComponent<DunesToboggan>();
    Tune(toboggan);
    toboggan.m_DirectionalReference = a_Scene.Add("Downhill", {}, downhill).GetTransform();
    // Seen from behind and above, looking down the slope. Steering to the right turns it to its own left, so the
    // view is drawn as in a mirror, where its left is on the right.
    const CameraDefinition view{.position = {-1.7f, 3.1f, -3.7f}, .pitch = 28, .yaw = 25, .fieldOfView = 56};
    toboggan.m_Camera = AddSlope(a_Scene, object.GetTransform().Position(), view).camera;
    toboggan.m_Camera->m_Mirrored = true;
    // After the toboggan, which puts the camera in place first.
    AddRush(a_Scene.Add("Rush"), *toboggan.m_Camera, body);

    AddMinigameOverlay(a_Scene, MinigameFlags::Dunes);
    // The words praise his hold on the rider after a long way down, and the bar is that way: a bar that waited on
    // steering as well stood still near its end, where newcomers could not tell what it wanted.
    AddMilestone(a_Scene, "dunes.far", [travelled] { return *travelled > FAR_DOWN; });
    AddProgressTrack(a_Scene, Icon::Tick, [travelled] { return std::min(*travelled / FAR_DOWN, 1.0f); });
    AddSoundscape(a_Scene, {.music = Music::Play, .ambience = {{Ambience::Breeze}}});
}

} // namespace content
