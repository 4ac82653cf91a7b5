#include "content/scenes/minigames/feeding/feeding_scene.h"

#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/minigames/feeding/feeding_props.h"
#include "content/scenes/minigames/throwing.h"
#include "content/sound/soundscape.h"
#include "content/ui/minigame_overlay.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/feeding/feeding_bucket.h"
#include "game/minigames/feeding/feeding_pelican.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float GROUND = 0.16f;
constexpr float PERCH_HEIGHT = 0.62f;

constexpr Plumage GREY{.body = Color::Hex(0xD5D9DE), .bill = Color::Hex(0xF0C98A), .pouch = Color::Hex(0xF2A890)};
constexpr Plumage FAWN{.body = Color::Hex(0xE9D3B4), .wingEdge = Color::Hex(0x6B4A36), .pouch = Color::Hex(0xF4B561)};

Shore AddCove(SceneBuilder& a_Scene)
{
    const Beach beach{.waterline = 6.4f, .meander = 0.4f, .seed = 3};
    const Shore shore = AddShore(a_Scene, CLEAR_MORNING.TurnedBy(-25),
                                 {.area = {-10, 0, 20, 14},
                                  .cellSize = 0.7f,
                                  .land = Levelled(beach, {-9, -4, 18, 8.9f}, GROUND, 1.5f),
                                  .clearings = {{-3, -2, 6, 9}}});
    SceneryBatch batch;
    batch.Add(*Jetty(12).ToMesh(), {{7.2f, 0, 9}, 14});
    batch.Add(*RockCluster(5).ToMesh(), {shore.OnGround(-5.6f, 8.4f), 60});
    batch.Add(*Wrack(2).ToMesh(), {shore.OnGround(1.2f, 4.2f), 20});
    batch.Add(*Shell(1).ToMesh(), {shore.OnGround(1.25f, 3), 30});
    batch.AddTo(*shore.root);
    shore.AddFloat({5.4f, 19}).AddChild("Boat", {}, Quaternion::Euler(0, -40, 0)).AddComponent<MeshRenderer>(RowingBoat().ToMesh());

    SceneObject& dust = a_Scene.Add("Sand Puff");
    AddSolidGround(shore, {-14, -6, 28, 16}).AddComponent<FeedingSand>().m_SandParticles = AddSandPuff(dust);
    dust.SetActive(false);
    return shore;
}

void BuildFish(SceneObject& a_Root)
{
    // One in the air must not come between the pointer and the bucket.
    a_Root.SetLayer(IGNORE_RAYCAST_LAYER);
    AddBaitFish(a_Root);
    auto& collider = a_Root.AddComponent<BoxCollider>();
    collider.m_Size = {0.26f, 0.085f, 0.04f};
    collider.m_Friction = 0.9f;
    a_Root.AddComponent<RigidBody>().m_AngularDrag = 1;
    AddThrowSounds(a_Root);

    // A force of 60 gives a fish 1 m/s. The steep start and the low cap make most flicks carry about as far
    // as the pelicans.
    auto& throwable = a_Root.AddComponent<Throwable>();
    throwable.m_DragDistanceFromCamera = 1.3f;
    throwable.m_DragReleaseForceMultiplier = 11000;
    throwable.m_ThrowStrengthCap = 430;
    throwable.m_FlickLengthInFrames = 8;
    throwable.m_FlickEndBuffer = 1;
    throwable.m_ResetToRootOnAwake = true;

    a_Root.AddComponent<FeedingFish>().m_SplashVelocityThreshold = 4;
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

void AddBucket(SceneBuilder& a_Scene, Vector3 a_Position)
{
    SceneObject& object = a_Scene.Add("Bucket", a_Position);
    object.AddComponent<MeshRenderer>(BucketOfFish().ToMesh());
    auto& collider = object.AddComponent<SphereCollider>();
    collider.m_Centre = {0, 0.2f, 0};
    collider.m_Radius = 0.4f;
    collider.m_IsTrigger = true;

    auto& bucket = object.AddComponent<FeedingBucket>();
    bucket.m_FishTemplate = Template("Fish", BuildFish, std::string(FeedingFish::FISH_TAG));
    bucket.m_ControllerMovementRange = 0.25f;
    bucket.m_ControllerReleaseForceMultiplier = 336;
    bucket.m_FishParent = a_Scene.Add("Thrown Fish").GetTransform();
    bucket.m_SplashParticles = AddFishSplash(a_Scene);
}

void AddPelican(SceneBuilder& a_Scene, std::string a_Name, Vector3 a_Position, float a_Yaw, const Plumage& a_Plumage,
                ControllerPtr a_Animator)
{
    SceneObject& object = a_Scene.Add(std::move(a_Name), a_Position, Quaternion::Euler(0, a_Yaw, 0));
    const Rig rig = AddOmbry(object, std::move(a_Animator), a_Plumage).rig;
    AddEffectOnMessage(object, "BillClack", Effect::BillClack);
    AddEffectOnMessage(object, "Gulp", Effect::Gulp);
    AddEffectOnMessage(object, "Grumble", Effect::Grumble, 0.7f);
    AddEffectOnMessage(object, "WingBeat", Effect::WingBeat, 0.4f);

    // Generous, and round so that no fish stays lying on it.
    auto& collider = object.AddComponent<CapsuleCollider>();
    collider.m_Centre = {0, 0.66f, 0.2f};
    collider.m_Radius = 0.36f;
    collider.m_Height = 1.2f;
    collider.m_Friction = 0.05f;

    auto& pelican = object.AddComponent<FeedingPelican>();
    pelican.m_BeakClosedTimeMin = 0.8f;
    pelican.m_BeakClosedTimeMax = 2.2f;
    pelican.m_BeakOpenTimeMin = 2.6f;
    pelican.m_BeakOpenTimeMax = 4.2f;
    pelican.m_GrowthScalingRate = 0.07f;
    pelican.m_GrowthScalingMax = 1.42f;
    pelican.m_FoodEnvyThreshold = 3;
    pelican.m_AngryAnimationDelay = 0.55f + 0.08f * a_Position.x; // One after the other.
    pelican.m_AimRate = 2.6f;
    pelican.m_CatchLocator = rig.Bone(OmbryBone::Grip);
}

Vector3 AddPerch(const Shore& a_Shore, float a_X, float a_Z)
{
    constexpr float BARREL_HEIGHT = 0.8f;
    const Vector3 top{a_X, GROUND + PERCH_HEIGHT, a_Z};
    auto& collider = a_Shore.Place("Perch", Barrel().ToMesh(), {top + Vector3::DOWN * BARREL_HEIGHT}).AddComponent<SphereCollider>();
    collider.m_Centre = {0, 0.45f, 0};
    collider.m_Radius = 0.35f;
    return top;
}

} // namespace

void BuildFeeding(SceneBuilder& a_Scene)
{
    const Shore shore = AddCove(a_Scene);
    AddMainCamera(a_Scene, {.position = {0, GROUND + 1.5f, 0}, .pitch = 10, .fieldOfView = 46});
    AddBucket(a_Scene, shore.OnGround(0, 2.42f));

    // Each stands where a throw by keys comes down: straight ahead, and along the two diagonals.
    const ControllerPtr animator = FeedingAnimator();
    AddPelican(a_Scene, "Left Pelican", AddPerch(shore, -2.3f, 5.15f), 140, GREY, animator);
    AddPelican(a_Scene, "Mr Ombry", shore.OnGround(0, 4.85f), 200, {}, animator);
    AddPelican(a_Scene, "Right Pelican", AddPerch(shore, 2.3f, 5.15f), 222, FAWN, animator);

    AddSeatedCorvel(a_Scene, shore.OnGround(-1.3f, 2.85f), 48);
    AddSoundscape(a_Scene, {.music = Music::Play, .ambience = {{Ambience::Lapping}, {Ambience::Breeze}}});
    AddMinigameOverlay(a_Scene, MinigameFlags::Feeding);
}

} // namespace content
