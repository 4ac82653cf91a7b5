#include "content/scenes/minigames/fetch/fetch_scene.h"

#include "content/characters/characters.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/prints.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/tracks.h"
#include "content/scenes/minigames/fetch/fetch_animator.h"
#include "content/scenes/minigames/fetch/fetch_corvel.h"
#include "content/scenes/minigames/milestone.h"
#include "content/scenes/minigames/throwing.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/fetch/fetch_mr_ombry.h"
#include "game/minigames/fetch/fetch_ocean_volume.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

// The field is level, so that the ball comes to rest.
constexpr Rect FIELD{-16, -10, 32, 12.5f};
constexpr float FIELD_HEIGHT = 0.34f;
constexpr float WATERLINE = 5.5f;
constexpr Vector3 WAITING_PLACE{0.95f, FIELD_HEIGHT, -1};
constexpr float BALL_RADIUS = 0.1f;

constexpr CameraDefinition CAMERA{.position = {0, FIELD_HEIGHT + 1.95f, -5.2f}, .pitch = 12, .fieldOfView = 46};
/// Corvel throws from the centre of the view, since that is where a held ball hangs.
constexpr float CORVEL_YAW = 18;

/// How far in front of the camera the held ball hangs: at the height of Corvel's hand, so that it is in his hand.
float HoldingDistance()
{
    return (CAMERA.position.y - FIELD_HEIGHT - BallInCorvelsHand().y) / std::sin(CAMERA.pitch * DEG_TO_RAD);
}

Vector3 CorvelsPlace()
{
    const Vector3 held = CAMERA.position + Quaternion::Euler(CAMERA.pitch, 0, 0) * Vector3::FORWARD * HoldingDistance();
    return (held - Quaternion::Euler(0, CORVEL_YAW, 0) * BallInCorvelsHand()).WithY(FIELD_HEIGHT);
}

Shore AddField(SceneBuilder& a_Scene)
{
    Mood mood = CLEAR_MORNING;
    mood.waveHeight = 0.1f; // Any higher, and the swell would hide the floating ball.
    const Shore shore =
        AddShore(a_Scene, mood,
                 {.area = {-16, -6, 32, 20},
                  .land = Levelled(Beach{.waterline = WATERLINE, .meander = 0.5f}, FIELD, FIELD_HEIGHT, 3),
                  .clearings = {{-2.6f, -8, 5.2f, 9}}});
    AddSolidGround(shore, {-40, -20, 80, 32});

    SceneryBatch batch;
    batch.Add(*RockCluster(3).ToMesh(), {shore.OnGround(8.2f, 7), 20, 1.3f});
    batch.Add(*Rock(2).ToMesh(), {shore.OnGround(-6.8f, 5.4f), 0, 0.9f});
    batch.Add(*Driftwood(2).ToMesh(), {shore.OnGround(3.7f, 0.2f), -32, 0.9f});
    batch.Add(*Starfish().ToMesh(), {shore.OnGround(1.5f, -2), 40});
    batch.Add(*Pebbles(1).ToMesh(), {shore.OnGround(2.3f, -1.3f)});
    batch.Add(*Shell(2).ToMesh(), {shore.OnGround(-1.05f, -1.55f), 150}, Stuff::Litter);
    batch.Add(*Shell(0).ToMesh(), {shore.OnGround(1.75f, -1.75f), 20, 0.8f}, Stuff::Litter);
    batch.Add(*Wrack(3).ToMesh(), {shore.OnGround(2.6f, -1.2f), 70}, Stuff::Litter);
    batch.Add(*FilledPail(Color::Hex(0xA9C4D4)).ToMesh(), {shore.OnGround(-2.5f, -1.2f), 30, 0.9f});

    // They came down the beach together.
    const Vector3 corvel = CorvelsPlace();
    AddTrack(shore, batch, {{{-2.2f, -5}, {-1.2f, -3.4f}, {corvel.x - 0.1f, corvel.z - 0.3f}}, 0.32f, 0.13f, 6},
             BareFootprint);
    AddTrack(shore, batch, {{{-0.6f, -5}, {0.4f, -3.3f}, {WAITING_PLACE.x, WAITING_PLACE.z - 0.4f}}, 0.18f, 0.15f, 18},
             [](bool) { return WebbedFootprint(); });
    batch.AddTo(*shore.root);
    shore.AddFloat({-19, 42})
        .AddChild("Boat", {}, Quaternion::Euler(0, 70, 0))
        .AddComponent<MeshRenderer>(SailingBoat().ToMesh());

    // He flies over the same mesh that he walks on, so it goes on across the sea.
    auto& navMesh = shore.root->AddComponent<NavMesh>();
    navMesh.m_Settings.cellSize = 0.6f;
    const auto surface = [&](Vector2 a_Place) { return std::max(shore.terrain->HeightAt(a_Place), 0.0f); };
    navMesh.AddGround(
        HeightField({-32, -16, -8, -4, 0, 4, 8, 16, 32}, {-6, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 8, 40}, surface).ToMesh());
    return shore;
}

FetchBall& AddBall(SceneBuilder& a_Scene, Camera& a_Camera)
{
    SceneObject& object =
        a_Scene.Add("Ball", WAITING_PLACE + Vector3{0, BALL_RADIUS, -0.75f}, Quaternion::Euler(50, 20, 30));
    Shape shape = Ellipsoid(Vector3::ONE * BALL_RADIUS, 14, 9).PaintFaces([](const Facet& a_Facet) {
        return Color::Hex(std::abs(a_Facet.centre.y) < 0.2f * BALL_RADIUS ? 0xFFF3D6 : 0xE8452F);
    });
    object.AddComponent<MeshRenderer>(shape.Smooth().ToMesh());

    auto& collider = object.AddComponent<SphereCollider>();
    collider.m_Radius = BALL_RADIUS;
    collider.m_Bounciness = 0.38f;
    collider.m_Friction = 1;
    auto& body = object.AddComponent<RigidBody>();
    body.m_Drag = 0.06f;
    body.m_AngularDrag = 9;
    AddThrowSounds(object);

    // A force of 60 gives the ball 1 m/s.
    // The flick is measured on the plane of the hold, so a farther plane carries more of it.
    auto& throwable = object.AddComponent<Throwable>();
    throwable.m_DragDistanceFromCamera = HoldingDistance();
    TuneFlick(throwable, 860, 2 / HoldingDistance());

    auto& ball = object.AddComponent<FetchBall>();
    ball.m_BallPickupRange = 0.14f;
    ball.m_ControllerMovementRange = 0.3f;
    ball.m_ControllerReleaseForceMultiplier = 760;
    ball.m_ReleaseDepth = 0.35f;
    ball.m_MainCamera = a_Camera;
    return ball;
}

/// Switched off, and ready to play whenever it is switched on.
ParticleSystem& AddSeaSplash(SceneBuilder& a_Scene, std::string a_Name, float a_Size)
{
    SceneObject& object = a_Scene.Add(std::move(a_Name));
    AddSplash(object.AddChild("Spray"), a_Size);
    ParticleSystem& ripple = AddRipple(object, a_Size);
    ripple.m_Settings.switchOffWhenDone = true;
    object.SetActive(false);
    return ripple;
}

SceneObject& AddSea(SceneBuilder& a_Scene, FetchBall& a_Ball)
{
    // It lies under the land too, so no ball can fall for ever. Its top is a little above the water,
    // because a fast ball is well inside before it is noticed.
    SceneObject& sea = a_Scene.Add("Ocean Volume", {0, -10, 0});
    auto& collider = sea.AddComponent<BoxCollider>();
    collider.m_Size = {400, 20.04f, 400};
    collider.m_IsTrigger = true;
    AddEffectSource(sea, EffectClip(Effect::Splash));

    auto& volume = sea.AddComponent<FetchOceanVolume>();
    volume.m_Ball = a_Ball;
    volume.m_BallSplashParticles = AddSeaSplash(a_Scene, "Ball Splash", 1.3f).GetObject();
    return sea;
}

FetchMrOmbry& AddFetchingPelican(SceneBuilder& a_Scene, FetchBall& a_Ball, Camera& a_Camera)
{
    SceneObject& object = a_Scene.Add("Mr Ombry", WAITING_PLACE, Quaternion::Euler(0, 180, 0));
    const Rig rig = AddOmbry(object, FetchAnimator()).rig;
    AddEffectOnMessage(object, "WingBeat", Effect::WingBeat, 0.5f);
    AddEffectOnMessage(object, "BillClack", Effect::BillClack, 0.7f);
    AddEffectOnMessage(object, "Plunge", Effect::Dive, 0.7f);

    // On his body, so that it meets the sea when he dives and not while he flies over it.
    object.AddComponent<RigidBody>().SetKinematic(true);
    auto& belly = rig.Bone(OmbryBone::Body).GetObject().AddComponent<SphereCollider>();
    belly.m_Radius = 0.2f;
    belly.m_IsTrigger = true;

    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.m_Acceleration = 9;
    agent.m_AngularSpeed = 420;
    agent.m_StoppingDistance = 0.45f;
    agent.SetEnabled(false);

    auto& pelican = object.AddComponent<FetchMrOmbry>();
    pelican.m_GroundPickupDistance = 0.6f;
    pelican.m_WaitDistance = 0.55f;
    pelican.m_ValidThrowDistance = WAITING_PLACE.z + 0.9f;
    pelican.m_StartFlyingThreshold = WATERLINE;
    pelican.m_EndFlyingThreshold = 3.2f;
    pelican.m_WaitTurnRate = 260;
    pelican.m_PickUpAngle = 8;
    pelican.m_ValidThrowTimeLimit = 2.2f;
    pelican.m_OffscreenDelay = 1.2f;
    pelican.m_HeadTurnRate = 3;
    pelican.m_BeakLocator = rig.Bone(OmbryBone::Grip).GetObject().AddChild("Beak", {0, 0.04f, 0.02f}).GetTransform();
    pelican.m_PlayerPosition = a_Scene.Add("Player Position", WAITING_PLACE + Vector3::BACK * 0.5f).GetTransform();
    pelican.m_Ball = a_Ball;
    pelican.m_Camera = a_Camera;
    pelican.m_OceanVolume = AddSea(a_Scene, a_Ball);
    pelican.m_SplashParticles = AddSeaSplash(a_Scene, "Pelican Splash", 2.2f);
    return pelican;
}

} // namespace

void BuildFetch(SceneBuilder& a_Scene)
{
    const Shore shore = AddField(a_Scene);
    Camera& camera = AddMainCamera(a_Scene, CAMERA);
    FetchBall& ball = AddBall(a_Scene, camera);
    const FetchMrOmbry& pelican = AddFetchingPelican(a_Scene, ball, camera);
    AddThrowingCorvel(a_Scene, CorvelsPlace(), CORVEL_YAW, ball);
    AddSoundscape(a_Scene, {.music = Music::Play});
    AddMinigameOverlay(a_Scene, MinigameFlags::Fetch);
    // Each trip is told once he is back on the beach with the ball, where the camera sees him, and not while he
    // flies home; the line of a trip goes once he has picked up the ball at sea on the next.
    const auto isBackFrom = [&pelican](int a_Trips) {
        return [&pelican, a_Trips] { return pelican.TimesInWater() >= a_Trips && !pelican.IsFlying(); };
    };
    const auto isOut = [&pelican](int a_Trips) {
        return [&pelican, a_Trips] { return pelican.TimesInWater() >= a_Trips; };
    };
    // Until a ball has gone out to sea, one that he walked over for says what counts.
    AddMilestone(
        a_Scene, "fetch.short",
        [&ball, &pelican, wasThrown = false, isSeen = false]() mutable {
            const bool isThrown = ball.HasBeenThrown();
            isSeen = isSeen || (wasThrown && !isThrown && pelican.TimesInWater() == 0);
            wasThrown = isThrown;
            return isSeen;
        },
        isOut(1));
    AddMilestone(a_Scene, "fetch.once", isBackFrom(1), isOut(2));
    AddMilestone(a_Scene, "fetch.twice", isBackFrom(2), isOut(3));
    AddMilestone(a_Scene, "fetch.committed", isBackFrom(FetchMrOmbry::TIMES_IN_WATER_FOR_ACHIEVEMENT));
    // A part of the bar for each time that he has flown out to sea for the ball.
    constexpr int TRIPS = FetchMrOmbry::TIMES_IN_WATER_FOR_ACHIEVEMENT;
    AddProgressTrack(
        a_Scene, Icon::Tick, [&pelican] { return static_cast<float>(pelican.TimesInWater()) / TRIPS; }, TRIPS);
}

} // namespace content
