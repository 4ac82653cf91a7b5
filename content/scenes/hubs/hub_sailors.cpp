#include "content/kit/primitives.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/hotspots.h"
#include "content/scenes/hubs/kit/landmarks.h"
#include "content/scenes/hubs/kit/story.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

/// He carries the coil of line that he will fly out to the boat, as the story says.
void AddLineInTheBill(const Hub& a_Hub)
{
    constexpr int POINTS = 40;
    std::vector<Vector3> coil{{0, 0, 0}, {0, -0.05f, 0.01f}};
    for (int i = 0; i <= POINTS; ++i) {
        const float turn = 2 * PI * 2.5f * float(i) / POINTS;
        coil.push_back({0.012f * float(i) / POINTS, -0.15f + 0.09f * std::cos(turn), 0.02f + 0.09f * std::sin(turn)});
    }
    coil.push_back({0.02f, -0.3f, -0.04f});
    coil.push_back({0.03f, -0.38f, -0.1f});
    a_Hub.ombrysGrip->GetObject().AddChild("Line").AddComponent<MeshRenderer>(
        Tube(coil, 0.014f, 0.012f, 5).Paint(Color::Hex(0xC9A97C)).ToMesh());
}

/// The moon stands to the right, clear of the menu button in the corner and of the story's words in the middle.
Mood GaleNight()
{
    Mood mood = NIGHT_GALE.TurnedBy(-9);
    mood.sun = {24, 15};
    return mood;
}

} // namespace

void BuildHubSailors(SceneBuilder& a_Scene)
{
    const Hub hub =
        AddHub(a_Scene,
               {.flag = HubFlags::Sailors,
                .mood = GaleNight(),
                .shore = {.land = Beach{.waterline = 7.5f, .width = 15, .rise = 1.1f}, .clearings = {{-47, 0, 12, 9}}},
                .trail = {{-41, -0.5f}, {-22, 0.4f}, {0, -0.4f}, {20, 0.8f}, {40, 0}},
                .sound = {.music = Music::Gale,
                          .ambience = {{Ambience::Gale}, {Ambience::Rain}, {Ambience::Surf, 0.6f}},
                          .birds = false}});
    AddStory(hub, "story.gale", {-33, -20, -6, 8, 21, 33});
    AddLineInTheBill(hub);
    AddWayOn(hub, MinigameFlags::Sailors);
    AddRain(*hub.camera);

    Landmarks marks(hub);
    AddHut(hub.shore, {hub.OnTrail(-42.4f, 4.9f), -24}, true);
    marks.Put(Barrel(), -38.2f, 3.2f);
    marks.Put(RowingBoat().Turn(0, 0, 168).Move({0, 0.5f, 0}), -27, 3, 75);
    marks.Put(Wreck(), -5.5f, 5.5f, -14);
    for (int seed = 0; const float x : {-16.0f, 1.5f, 5.0f, 17.0f, 25.0f, 29.0f, 44.0f})
        marks.Put(RockCluster(++seed), x, 6 + std::sin(x) * 1.5f, x * 20, 1.5f + std::cos(x) * 0.4f);
    marks.PutJetty(37, 2.6f, 12, 10);

    // Lamps light most of the places where the boy stops for the story, but each on another side of him or at another
    // distance, so that no post seems to go along with him.
    for (const Vector2 place : {Vector2{-22.5f, 1.6f}, {-3.5f, 3.2f}, {5, 2.4f}, {24.5f, 2}, {29.5f, 1.6f}}) {
        SceneObject& post = hub.shore.Place("Lamp post", LampPost().ToMesh(), {hub.OnTrail(place.x, place.y)});
        AddLantern(post, LAMP_POST_HOOK, 6.5f);
    }

    // The boat that has not come home.
    SceneObject& boat = marks.Moor(SailingBoat().Turn(0, 0, 14), 29, 48, 70);
    AddLantern(boat, {0, 1.3f, 1.5f}, 18);
    StrewForeground(hub, marks.Batch(), 0.7f);
    marks.Finish();
}

} // namespace content
