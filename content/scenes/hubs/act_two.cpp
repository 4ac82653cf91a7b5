#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore/sky.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/hotspots.h"
#include "content/scenes/hubs/kit/landmarks.h"
#include "content/scenes/hubs/kit/story.h"
#include "content/ui/postcards.h"
#include "engine/core/time.h"
#include "game/hub/environment/vegetation.h"
#include "game/hub/world/hub_position_manager.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float FETCH = -40, SWIMMING = -22, TOBOGGAN = 6, ROLL = 21, SANCTUARY = 42;

/// From the beach the trail climbs over two dunes, with higher ones between it and the sea.
HeightFunction Dunes()
{
    const Curve trailHeight{{-16, 0}, {TOBOGGAN, 2.2f}, {13.5f, 1.8f}, {ROLL, 2.1f}, {SANCTUARY - 2, 0}};
    HeightFunction land = [=, beach = Beach{.waterline = 7, .width = 19, .duneHeight = 0, .seed = 3}](Vector2 a_Place) {
        const float inDunes = SmoothStep(-22, -6, a_Place.x) * SmoothStep(44, 28, a_Place.x);
        const float across = SmoothStep(17, 2, a_Place.y) * Lerp(0.7f, 1, SmoothStep(-12, -1, a_Place.y));
        return beach(a_Place - Vector2{0, 17 * inDunes}) + trailHeight.Evaluate(a_Place.x) * across +
               Noise(a_Place / 5, 7) * 0.4f * inDunes * SmoothStep(1, 5, a_Place.y);
    };
    land = WithMound(land, {-5, 11}, 10, 3.6f);
    land = WithMound(land, {11, 15}, 11, 5.2f);
    return WithMound(land, {27, 12}, 10, 3.8f);
}

/// Noon, with the light low and from the side enough for each dune to have a lit face and a shaded one.
Mood DuneNoon()
{
    Mood mood = NOON;
    mood.light = {-100, 38};
    mood.keyLight = {0.6f, 0.52f, 0.32f};
    mood.skyLight = {0.5f, 0.56f, 0.74f};
    mood.groundLight = {0.5f, 0.47f, 0.45f};
    return mood;
}

float SparseGrass(Vector3 a_Point)
{
    return SmoothStep(1, 1.7f, a_Point.y) * SmoothStep(0.1f, 0.55f, FractalNoise(a_Point.XZ() / 6, 2, 4));
}

void AddPastimes(const Hub& a_Hub, Landmarks& a_Marks)
{
    AddPastime(a_Hub, FETCH, MinigameFlags::Fetch);
    a_Marks.Rest(StripedBall(), FETCH + 1.9f, 1.1f, 0, 1.2f);

    AddPastime(a_Hub, SWIMMING, MinigameFlags::Swimming);
    a_Marks.PutJetty(SWIMMING - 5, 2.6f, 8, -6);
    // Clear of the hotspot's flag, whose pennant would stand in front of the sail.
    a_Marks.Moor(SailingBoat(), SWIMMING + 8, 17, 65);

    AddPastime(a_Hub, TOBOGGAN, MinigameFlags::Dunes);
    // Beyond the pelican's walking ground, which it is too low to be cut out of.
    a_Marks.Rest(ParkedToboggan(), TOBOGGAN + 2.6f, 4, 20);
    AddSecondPastime(a_Hub, ROLL, "DunesRoll", "roll.name", TumblePostcard());

    AddPastime(a_Hub, SANCTUARY, MinigameFlags::Sanctuary);
    a_Marks.Put(BirdSign(), SANCTUARY - 2.9f, 1.9f, -8);
    a_Marks.PutFence(SANCTUARY - 9, 2.6f, 6);
    a_Marks.PutPelicans({{SANCTUARY + 3.5f, 4.2f, -70}, {SANCTUARY + 6.3f, 3.7f, 100}});
    // White, and many: the story's words say that the sanctuary is white with wings, and they show its birds from the
    // crest before it. Below where the words hang.
    AddFarBirds(*a_Hub.shore.root, {SANCTUARY + 4, 3.5f, 44}, 20, true);
}

/// What the tide and the people of the beach have left, so that no stretch of the walk is bare.
void AddBeachThings(Landmarks& a_Marks)
{
    // The open beach, where the last tide left a line of weed.
    a_Marks.Rest(RowingBoat().Turn(0, 0, 11), -44.6f, 4.3f, 68);
    for (int i = 0; i < 7; ++i)
        a_Marks.Put(Wrack(i), -56 + i * 5.3f + std::sin(i * 1.9f) * 1.2f, 5.1f + std::sin(i * 2.7f) * 0.5f, i * 47.0f);
    a_Marks.Put(RockCluster(6), -50.5f, 6.3f, 25, 0.9f);
    a_Marks.Put(Pebbles(4), -49.2f, 5.1f, 10, 1.4f);
    a_Marks.Put(Starfish(), -45.4f, 1.9f, 30, 1.3f);
    a_Marks.Put(Pebbles(2), -43.2f, 2.8f, 0, 1.2f);
    a_Marks.Rest(Driftwood(3), -33.5f, 2.5f, -12, 1.2f);
    a_Marks.Rest(Barrel(), -30.4f, 3.1f, 25, 0.85f);
    a_Marks.Put(Pebbles(5), -28.6f, 2.2f, 40);

    // Among the dunes, bushes and a pine in the shelter of each crest.
    a_Marks.Put(Shrub(3), -16.8f, 4.8f, 0, 1.1f);
    a_Marks.Put(WindsweptTree(1), -7.5f, 6.2f, 15, 0.8f);
    a_Marks.Put(Shrub(4), 16.8f, 3.6f, 40);
    a_Marks.Rest(Driftwood(5), 26.5f, 2.4f, 25);
    a_Marks.Put(Shrub(5), 29.5f, 3.3f, 0, 1.2f);
    a_Marks.Put(WindsweptTree(4), 33.5f, 5.8f, -30, 0.85f);

    // Down to the water again, towards the sanctuary and the path's end.
    a_Marks.Rest(Driftwood(6), 49, 4.6f, 70, 1.1f);
    a_Marks.Rest(LobsterPot(), 52.6f, 3.9f, 20);
    a_Marks.Rest(LobsterPot(), 53.4f, 4.4f, 75);
    a_Marks.Put(Starfish(), 52.6f, 2, -40, 1.2f);
    a_Marks.Put(Wrack(8), 54.5f, 5.2f, 20);
    a_Marks.Put(Pebbles(3), 56.4f, 2.5f, 0, 1.3f);
}

} // namespace

void BuildHubActTwo(SceneBuilder& a_Scene)
{
    const Mood noon = DuneNoon();
    const Hub hub =
        AddHub(a_Scene, {.flag = HubFlags::ActTwo,
                         .mood = noon,
                         .shore = {.land = Dunes(), .overgrowth = SparseGrass, .grass = 0.8f, .seed = 3},
                         .trail = {{-56, 0}, {-38, 0.8f}, {-18, 0}, {6, -0.5f}, {24, 0.3f}, {42, -0.4f}, {58, 0}},
                         .sound = {.music = Music::Noon, .ambience = {{Ambience::Surf, 0.6f}, {Ambience::Breeze}}}});
    const std::vector<StoryBeat> beats = AddStory(hub, "story.noon", {-48, -32, -13, -1.5f, 30, 51});
    // "The wind went round": as the words come, a storm front stands up over the sea in the view behind them, and the
    // wind in the grass swings round and freshens. It stays so for the rest of the way, and is so at once for a boy
    // who comes back from a pastime once the words are behind him.
    // The fair weather's white clouds go as it comes, or they would stand in front of it like snow on hills.
    StormSky& sky = AddStormFront(*hub.shore.root, noon, {-40, 34});
    SceneObject& storm = sky.GetObject();
    storm.SetActive(false);
    SceneObject& fairClouds = hub.shore.root->GetTransform().Find("Clouds")->GetObject();
    auto& wind = *hub.shore.root->GetComponentInChildren<WindController>();
    const auto raise = [&storm, &sky, &fairClouds, &wind, mood = noon](float a_Seconds) {
        if (storm.IsActiveSelf())
            return;
        storm.SetActive(true);
        fairClouds.SetActive(false);
        storm.AddComponent<LateStep>([&wind, &sky, mood, a_Seconds, seconds = 0.0f]() mutable {
            constexpr float SWING = 140, STRONGEST = 2.4f;
            if (seconds > a_Seconds)
                return;
            seconds += Time::Delta();
            const float share = a_Seconds > 0 ? SmoothStep(0, a_Seconds, seconds) : 1;
            wind.GetTransform().SetRotation(Quaternion::Euler(0, mood.windHeading + SWING * share, 0));
            sky.m_Share = share;
            wind.windStrength = Lerp(mood.windStrength, STRONGEST, share);
            wind.windSpeed = 0.4f + wind.windStrength * 0.7f;
            wind.Apply();
        });
    };
    constexpr float TURN_SECONDS = 2.5f;
    beats[5].onShown.Subscribe([raise] { raise(TURN_SECONDS); });
    // After the passages have taken their places for the boy's return.
    hub.positions->m_OnLoadingPositions.Subscribe(storm, [raise, &zone = beats[5].zone] {
        if (!zone.IsActiveSelf())
            raise(0);
    });
    AddWayOn(hub, HubFlags::Sailors);

    Landmarks marks(hub);
    AddPastimes(hub, marks);
    AddBeachThings(marks);
    marks.Put(Driftwood(1), -57, 2.6f, 20);
    marks.Put(RockCluster(2), -54, 6.5f, 70, 1.3f);
    marks.PutFence(-11, 2.8f, 8);
    marks.Put(WindsweptTree(2), 13.5f, 5, -10, 0.9f);
    marks.PutFence(24, 3, 6);
    marks.Put(Shrub(1), 0.5f, 3.4f);
    marks.Put(RockCluster(4), 60, 5, 10, 1.5f);
    StrewForeground(hub, marks.Batch(), 0.8f);
    marks.Finish();
}

} // namespace content
