#include "content/scenes/minigames/feeding/feeding_scene.h"

#include "content/kit/late_step.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/minigames/feeding/feeding_props.h"
#include "content/scenes/minigames/milestone.h"
#include "content/scenes/minigames/throwing.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "content/ui/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/feeding/feeding_bucket.h"
#include "game/minigames/feeding/feeding_pelican.h"
#include "game/minigames/feeding/hungry_bills.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float GROUND = 0.32f;
constexpr float PERCH_HEIGHT = 0.74f;

constexpr Plumage GREY{.body = Color::Hex(0xD5D9DE), .bill = Color::Hex(0xF0C98A), .pouch = Color::Hex(0xF2A890)};
constexpr Plumage FAWN{.body = Color::Hex(0xE9D3B4), .wingEdge = Color::Hex(0x6B4A36), .pouch = Color::Hex(0xF4B561)};

Shore AddCove(SceneBuilder& a_Scene)
{
    const Beach beach{.waterline = 6.9f, .meander = 0.4f, .seed = 3};
    const Shore shore = AddShore(a_Scene, DAWN.TurnedBy(-25),
                                 {.area = {-10, 0, 20, 14},
                                  .cellSize = 0.7f,
                                  .land = Levelled(beach, {-9, -4, 18, 9.2f}, GROUND, 2),
                                  .clearings = {{-3, -2, 6, 9}}});
    SceneryBatch batch;
    batch.Add(*Jetty(12).ToMesh(), {{8.4f, 0, 10}, 14});
    batch.Add(*RockCluster(5).ToMesh(), {shore.OnGround(-5.6f, 8.4f), 60});
    batch.Add(*Wrack(2).ToMesh(), {shore.OnGround(0.9f, 4.6f), 20});
    batch.Add(*Shell(1).ToMesh(), {shore.OnGround(1.25f, 3), 30});
    batch.AddTo(*shore.root);
    shore.AddFloat({3.6f, 20})
        .AddChild("Boat", {}, Quaternion::Euler(0, -40, 0))
        .AddComponent<MeshRenderer>(RowingBoat().ToMesh());

    SceneObject& dust = a_Scene.Add("Sand Puff");
    AddSolidGround(shore, {-14, -6, 28, 16}).AddComponent<FeedingSand>().m_SandParticles = AddSandPuff(dust);
    dust.SetActive(false);
    return shore;
}

void BuildFish(SceneObject& a_Root, const std::vector<Ref<FeedingPelican>>& a_Pelicans)
{
    // One in the air must not come between the pointer and the bucket.
    a_Root.SetLayer(IGNORE_RAYCAST_LAYER);
    AddBaitFish(a_Root);
    auto& collider = a_Root.AddComponent<BoxCollider>();
    collider.m_Size = {0.26f, 0.085f, 0.04f};
    collider.m_Friction = 0.9f;
    a_Root.AddComponent<RigidBody>().m_AngularDrag = 1;
    AddThrowSounds(a_Root);

    // A force of 60 gives a fish 1 m/s. The cap makes every flick, brisk or not, carry about as far as the pelicans.
    auto& throwable = a_Root.AddComponent<Throwable>();
    throwable.m_DragDistanceFromCamera = 1.3f;
    TuneFlick(throwable, 480, 1.6f);
    throwable.m_ResetToRootOnAwake = true;

    a_Root.AddComponent<FeedingFish>().m_SplashVelocityThreshold = 4;
    auto& bills = a_Root.AddComponent<HungryBills>();
    bills.m_Pelicans = a_Pelicans;
    bills.m_AimCone = 18;
    bills.m_LeastSpeed = 2.5f;
    bills.m_LobAngle = 32;
    bills.m_Reach = 1.2f;
    bills.m_Pull = 8;
}

FeedingSplashParticles& AddFishSplash(SceneBuilder& a_Scene)
{
    auto& effect = a_Scene.Add<FeedingSplashParticles>("Fish Splash");
    SceneObject& splash = effect.GetObject().AddChild("Splash");
    SceneObject& ripple = effect.GetObject().AddChild("Ripple");
    effect.m_Splash = AddSplash(splash, 0.8f);
    effect.m_Ripple = AddRipple(ripple, 0.6f);
    AddEffectSource(splash, EffectClip(Effect::Splash), 0.5f).m_PlayWhenEnabled = true;
    AddEffectSource(ripple, EffectClip(Effect::Plop)).m_PlayWhenEnabled = true;
    effect.Reset();
    return effect;
}

void AddBucket(SceneBuilder& a_Scene, Vector3 a_Position, const std::vector<FeedingPelican*>& a_Pelicans)
{
    SceneObject& object = a_Scene.Add("Bucket", a_Position);
    object.AddComponent<MeshRenderer>(BucketOfFish().ToMesh());
    auto& collider = object.AddComponent<SphereCollider>();
    collider.m_Centre = {0, 0.2f, 0};
    collider.m_Radius = 0.4f;
    collider.m_IsTrigger = true;

    auto& bucket = object.AddComponent<FeedingBucket>();
    std::vector<Ref<FeedingPelican>> pelicans;
    for (FeedingPelican* pelican : a_Pelicans)
        pelicans.emplace_back(*pelican);
    bucket.m_FishTemplate = Template(
        "Fish", [pelicans](SceneObject& a_Root) { BuildFish(a_Root, pelicans); }, std::string(FeedingFish::FISH_TAG));
    // Drawn back no further than the birds' feet, so that the fish hangs over the sand and not over the boy.
    bucket.m_ControllerMovementRange = 0.22f;
    bucket.m_ControllerReleaseForceMultiplier = 400;
    bucket.m_ReleaseDepth = 0.35f;
    bucket.m_FishParent = a_Scene.Add("Thrown Fish").GetTransform();
    bucket.m_SplashParticles = AddFishSplash(a_Scene);
}

FeedingPelican& AddPelican(SceneBuilder& a_Scene, std::string a_Name, Placing a_Placing, const Plumage& a_Plumage,
                           ControllerPtr a_Animator)
{
    SceneObject& object = a_Scene.Add(std::move(a_Name), a_Placing.position, Quaternion::Euler(0, a_Placing.yaw, 0));
    object.GetTransform().SetLocalScale(Vector3::ONE * a_Placing.scale);
    const Rig rig = AddOmbry(object, std::move(a_Animator), a_Plumage).rig;
    AddEffectOnMessage(object, "BillClack", Effect::BillClack);
    AddEffectOnMessage(object, "Gulp", Effect::Gulp);
    AddEffectOnMessage(object, "Grumble", Effect::Grumble, 0.7f);
    AddEffectOnMessage(object, "WingBeat", Effect::WingBeat, 0.4f);

    // Generous, and round so that no fish stays lying on it.
    auto& collider = object.AddComponent<CapsuleCollider>();
    collider.m_Centre = {0, 0.7f, 0.2f};
    collider.m_Radius = 0.4f;
    collider.m_Height = 1.4f;
    collider.m_Friction = 0.05f;

    auto& pelican = object.AddComponent<FeedingPelican>();
    // Open most of the time, so that a newcomer's first throw finds a bill open; shut often enough to be watched.
    pelican.m_BeakClosedTimeMin = 0.6f;
    pelican.m_BeakClosedTimeMax = 1.4f;
    pelican.m_BeakOpenTimeMin = 3.5f;
    pelican.m_BeakOpenTimeMax = 6;
    pelican.m_GrowthScalingRate = 0.07f;
    pelican.m_GrowthScalingMax = a_Placing.scale + 0.42f;
    pelican.m_FoodEnvyThreshold = 3;
    pelican.m_AngryAnimationDelay = 0.55f + 0.08f * a_Placing.position.x; // One after the other.
    pelican.m_AimRate = 2.6f;
    pelican.m_CatchLocator = rig.Bone(OmbryBone::Grip);
    return pelican;
}

/// At each fed bird's feet, a tick, which springs up as a burst of spray at his bill shows every fish he takes: the
/// player, who watches the fish, sees the catch where it happens, and sees who has still to eat. The ticks stand on
/// the perches and the sand, where they stay in view and clear of the words above however tall the birds grow.
void AddFedBadge(SceneBuilder& a_Scene, FeedingPelican& a_Pelican)
{
    static constexpr float BELOW_FEET = 0.38f, BEFORE_FEET = 0.45f, POP_SECONDS = 0.45f;
    static constexpr float SIDE = 80, METRES_PER_UNIT = 0.0055f;
    // Half the seal's height at its own size, and what it keeps clear of the sand at any size.
    static constexpr float HALF = SIDE / 2 * METRES_PER_UNIT, CLEAR_OF_SAND = 0.05f;
    // How far ahead of the camera the badges of the birds on the perches stand, at which a badge has its own size.
    static constexpr float SEEN_FROM = 4.2f;
    SceneObject& burst = a_Pelican.GetObject().AddChild("Catch Burst", {0, 1.1f, -0.2f});
    ParticleSettings& spray = AddSplash(burst, 0.7f).m_Settings;
    spray.color = theme::CORAL;
    spray.otherColor = Color::Hex(0xFFE9A8);
    burst.SetActive(false);

    SceneObject& canvas =
        MakeWorldCanvas(a_Scene.Add("Fed Badge", {}, Quaternion::Euler(9, 0, 0)), {SIDE, SIDE}, METRES_PER_UNIT);
    SceneObject& seal = AddShape(canvas, "Seal", Placement::Fill(), theme::CORAL, 40).GetObject();
    AddIcon(seal, Icon::Tick, Placement::Fill(14), theme::PAPER);
    canvas.SetActive(false);

    const auto age = std::make_shared<float>(POP_SECONDS);
    a_Pelican.m_OnFishEaten.Subscribe(a_Pelican, [&canvas, &burst, age] {
        *age = 0;
        canvas.SetActive(true);
        burst.SetActive(false);
        burst.SetActive(true);
    });
    canvas.AddComponent<LateStep>([&canvas, &seal, &bird = a_Pelican.GetTransform(), age] {
        *age += Time::Delta();
        const Vector3 feet = bird.Position();
        const Vector3 place{feet.x, feet.y - BELOW_FEET, feet.z - BEFORE_FEET};
        const float pop = std::min(*age / POP_SECONDS, 1.0f);
        // As large on the screen at every bird, however far back he stands.
        const Camera* camera = Camera::Main();
        const float away =
            camera ? Dot(place - camera->GetTransform().Position(), camera->GetTransform().Forward()) : SEEN_FROM;
        const float size = (1 + std::sin(pop * PI) * 0.6f) * away / SEEN_FROM;
        seal.GetTransform().SetLocalScale(Vector3::ONE * size);
        // On the sand it rises as it swells, so that the ground never cuts it off.
        canvas.GetTransform().SetPosition(place.WithY(std::max(place.y, GROUND + HALF * size + CLEAR_OF_SAND)));
    });
}

Vector3 AddPerch(const Shore& a_Shore, float a_X, float a_Z)
{
    constexpr float BARREL_HEIGHT = 0.8f;
    const Vector3 top{a_X, GROUND + PERCH_HEIGHT, a_Z};
    auto& collider =
        a_Shore.Place("Perch", Barrel().ToMesh(), {top + Vector3::DOWN * BARREL_HEIGHT}).AddComponent<SphereCollider>();
    collider.m_Centre = {0, 0.45f, 0};
    collider.m_Radius = 0.35f;
    return top;
}

} // namespace

void BuildFeeding(SceneBuilder& a_Scene)
{
    const Shore shore = AddCove(a_Scene);
    AddMainCamera(a_Scene, {.position = {0, GROUND + 1.5f, 0}, .pitch = 9, .fieldOfView = 46});

    // Each stands where a full throw by stick or keys comes by: straight ahead, and along the two diagonals.
    const ControllerPtr animator = FeedingAnimator();
    const std::vector<FeedingPelican*> pelicans = {
        &AddPelican(a_Scene, "Left Pelican", {AddPerch(shore, -1.85f, 4.5f), 140, 0.95f}, GREY, animator),
        &AddPelican(a_Scene, "Mr Ombry", {shore.OnGround(0, 5.75f), 200, 1.25f}, {}, animator),
        &AddPelican(a_Scene, "Right Pelican", {AddPerch(shore, 1.85f, 4.5f), 222, 0.95f}, FAWN, animator)};
    for (FeedingPelican* pelican : pelicans)
        AddFedBadge(a_Scene, *pelican);
    AddBucket(a_Scene, shore.OnGround(0.2f, 2.6f), pelicans);

    AddSeatedCorvel(a_Scene, shore.OnGround(-0.66f, 3), 16);
    AddSoundscape(a_Scene, {.music = Music::Play, .ambience = {{Ambience::Lapping}, {Ambience::Breeze}}});
    AddMinigameOverlay(a_Scene, MinigameFlags::Feeding);
    AddMilestone(a_Scene, "feeding.all_fed",
                 [pelicans] { return std::ranges::all_of(pelicans, &FeedingPelican::HasEaten); });
}

} // namespace content
