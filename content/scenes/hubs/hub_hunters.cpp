#include "content/kit/noise.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/prints.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/hotspots.h"
#include "content/scenes/hubs/kit/landmarks.h"
#include "content/scenes/hubs/kit/story.h"
#include "engine/animation/animator.h"
#include "game/hub/utilities/turn_to_face.h"
#include "game/hub/walking/corvel_character.h"
#include "game/hub/walking/corvel_hub_controller.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float HIDE = 2;

/// Where the story stops the boy, and its shots look past him and the pelican from low down.
constexpr std::array PASSAGES{-38.0f, -26.0f, -13.0f, -1.0f, 13.0f, 26.0f, 38.0f};
/// Where the hunters' rowing boat lies on the sand, across the x and z of the ground.
constexpr Vector2 BOAT{-8.4f, 4.4f};

/// Beds of reeds in the shallows, with gaps that show the water, and low ones before the trail where they hide
/// nobody in the story's shots.
void StrewReeds(const Hub& a_Hub, SceneryBatch& a_Batch)
{
    // None grows through the beached boat.
    const auto inBeds = [](Vector3 a_Point) {
        return SmoothStep(0.42f, 0.15f, std::abs(a_Point.y + 0.1f)) *
               SmoothStep(-0.15f, 0.25f, Noise({a_Point.x / 5, a_Point.z / 7}, 3)) * 0.75f *
               SmoothStep(2, 2.8f, Distance(a_Point.XZ(), BOAT));
    };
    const Rect trail = a_Hub.AroundTrail(0);
    a_Hub.shore.Strew(
        a_Batch,
        {Variants(Reeds, 5), {trail.x - 16, 2, trail.width + 32, 14}, 0.8f, inBeds, {0.7f, 1.15f}, Stuff::TallPlant});

    const auto inClumps = [](Vector3 a_Point) {
        float fromShot = INFINITE;
        for (const float x : PASSAGES)
            fromShot = std::min(fromShot, std::abs(a_Point.x - x));
        return SmoothStep(0.3f, 0.5f, Noise(a_Point.XZ() / 2.5f, 9)) * SmoothStep(4, 5.5f, fromShot);
    };
    a_Hub.shore.Strew(a_Batch, {Variants(Reeds, 4),
                                {trail.x - 6, -3.6f, trail.width + 12, 1},
                                0.6f,
                                inClumps,
                                {0.35f, 0.55f},
                                Stuff::TallPlant});
}

Mood StillEvening()
{
    Mood mood = AMBER_EVENING;
    mood.waveHeight = 0.06f;
    mood.mirror = 0.5f;
    return mood;
}

} // namespace

void BuildHubHunters(SceneBuilder& a_Scene)
{
    const Hub hub = AddHub(
        a_Scene, {.flag = HubFlags::Hunters,
                  .mood = StillEvening(),
                  .shore = {.land = Beach{.waterline = 5.5f, .meander = 1.8f, .width = 14, .rise = 0.8f, .seed = 2},
                            .clearings = {{HIDE - 9, 0, 11, 12}},
                            .seed = 2},
                  .trail = {{-45, 0}, {-26, -0.5f}, {-6, 0}, {14, -0.4f}, {30, 0}, {45, -0.3f}},
                  .sound = {.music = Music::Evening, .ambience = {{Ambience::Reeds}, {Ambience::Lapping}}}});
    const std::vector<StoryBeat> beats = AddStory(hub, "story.reeds", {PASSAGES.begin(), PASSAGES.end()});
    // He shouts and waves his arms at the flock for as long as the words say so.
    Animator* boy = hub.corvel->GetObject().GetComponentInChildren<Animator>();
    // While he waves at the flock he turns to it, his back to the camera, so that both arms are seen swinging over
    // his head; afterwards he turns back the way he was walking.
    auto& facing = hub.corvel->GetObject().AddComponent<TurnToFace>();
    facing.m_Subject = hub.corvel->GetTransform();
    facing.m_Place = hub.OnTrail(14.5f, 6);
    beats[4].onShown.Subscribe([boy, &facing] {
        boy->SetBool("Waving", true);
        facing.Turn();
    });
    beats[4].onDismissed.Subscribe([boy, &facing] {
        boy->SetBool("Waving", false);
        facing.TurnBack();
    });
    // While he looks at Mr Ombry for a long time, he faces him.
    auto& facingOmbry = hub.corvel->GetObject().AddComponent<TurnToFace>();
    facingOmbry.m_Subject = hub.corvel->GetTransform();
    facingOmbry.m_Seconds = 0.8f;
    // Across the screen to the bird's side, whether the bird stands nearer the camera than he does or further off, and
    // a little away from the camera: seen from this far, even his face in profile reads as his looking out of the
    // picture, while the back of his head turned to the bird reads as his looking at it.
    beats[6].onShown.Subscribe([&facingOmbry,
                                ombry = hub.corvel->RequireComponent<CorvelCharacter>().m_MrOmbryTransform,
                                camera = Ref<Transform>(hub.camera->GetTransform())] {
        constexpr float AWAY = 0.6f;
        const Vector3 boy = facingOmbry.m_Subject->Position();
        const Vector3 right = camera->Right().WithY(0).Normalised();
        const Vector3 away = camera->Forward().WithY(0).Normalised();
        facingOmbry.m_Place = boy + right * Sign(Dot(ombry->Position() - boy, right)) + away * AWAY;
        facingOmbry.Turn();
    });
    beats[6].onDismissed.Subscribe([&facingOmbry] { facingOmbry.TurnBack(); });
    AddWayOn(hub, MinigameFlags::Eternal);

    Landmarks marks(hub);
    marks.Put(BirdSign(), -42, 1.9f, 10);
    marks.PutFence(-51, 2.2f, 7);
    marks.PutPelicans({{-28.5f, 4.4f, 70},
                       {-24, 5, -60},
                       {-22.4f, 4.3f, -110},
                       {14.8f, 2.6f, -120},
                       {16, 3.4f, -100},
                       {28.5f, 3, -95}});
    AddFarBirds(*hub.shore.root, {-22, 3, 60}, 9);
    AddFarBirds(*hub.shore.root, {42, 3, 60}, 14);

    // What the hunters have brought, and the sign that they have knocked down into the mud and trodden round.
    // Each lies along the slope of the sand where it is, the sign with its board over its place.
    marks.Rest(MudPatch({5, 4.4f}, 2).Move({0, 0.05f, 0}), -11.4f, 1.4f, 15);
    marks.Rest(BirdSign().Move({0, -1.25f, 0}).Turn(89, 0, 12).Move({0, 0.09f, 0}), -11, 1.7f, 20);
    // One hunter's steps, up from the boat to the sign and on past it across the trail, nearer the camera, where a
    // boot's sole and heel can be told apart: a track, left and right in turn.
    constexpr Vector2 WALK[] = {{-8.9f, 3.7f}, {-10.5f, 2.6f}, {-12.2f, 0.7f}, {-13.3f, -1.4f}, {-14.1f, -3.1f}};
    constexpr float STRIDE = 0.62f, GAUGE = 0.1f;
    bool isLeft = false;
    for (std::size_t leg = 0; leg + 1 < std::size(WALK); ++leg) {
        const Vector2 from = WALK[leg], way = WALK[leg + 1] - from;
        const Vector2 side = Vector2{way.y, -way.x}.Normalised();
        const float yaw = std::atan2(way.x, way.y) * RAD_TO_DEG;
        for (float along = leg == 0 ? 0 : STRIDE / 2; along < way.Length(); along += STRIDE) {
            isLeft = !isLeft;
            const Vector2 at = from + way.Normalised() * along + side * (isLeft ? -GAUGE : GAUGE);
            marks.Rest(BootPrint(isLeft).Move({0, 0.06f, 0}), at.x, at.y, yaw, 1.6f);
        }
    }
    marks.Put(RowingBoat().Turn(0, 0, -9).Move({0, 0.15f, 0}), BOAT.x, BOAT.y, -40);
    marks.Put(HuntersHide(), HIDE, 2.9f, -12);
    marks.Put(Barrel(), HIDE + 1.7f, 2.3f, 0, 0.8f);
    for (const Vector3 place : {Vector3{-2.2f, 7.5f, 80}, {-1, 8.8f, -70}, {-8.2f, 7.4f, 110}, {-3.4f, 9, -100}})
        marks.Moor(Decoy().Scale(1.6f), HIDE + place.x, place.y, place.z);

    marks.Put(Driftwood(3), 21, 2.2f, 10, 1.1f);
    marks.Put(WindsweptTree(3), 48.5f, 2.6f, 170);
    StrewReeds(hub, marks.Batch());
    StrewForeground(hub, marks.Batch(), 0.6f);
    marks.Finish();
}

} // namespace content
