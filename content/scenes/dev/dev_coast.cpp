/*
 * Builds a scene for each of six moods. Four share the home beach and differ in mood, camera and
 * rain; the evening and the underwater scene lay out beaches of their own. The shore is made first
 * in each, since the props ask it for the height of the ground and hang on its root.
 */
#include "content/scenes/dev/dev_coast.h"

#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {
namespace {

/// The hut, the jetty and the moored boat, on a beach whose waterline is near z = 6.
Shore AddHomeBeach(SceneBuilder& a_Scene, const Mood& a_Mood)
{
    const Shore shore =
        AddShore(a_Scene, a_Mood, {.area = {-18, -16, 40, 34}, .clearings = {{-9, -3, 7, 7}, {-1, -5, 11, 20}}});
    SceneObject& hut = AddHut(shore, {shore.OnGround(-5.6f, 1.2f), -38}, a_Mood.night);
    AddChimneySmoke(hut.AddChild("Smoke", {1.1f, 4.4f, 0.6f}));

    SceneryBatch batch;
    batch.Add(*Jetty(11).ToMesh(), {{4.5f, 0, 4.5f}, 8});
    // The callback measures from the fence's start, so its 5 and -5 have to match the place given
    // to the fence. That place has height 0, as the callback already answers the height of the
    // land.
    batch.Add(*SandFence(5, [&](float a_Along) { return shore.HeightAt(5 + a_Along, -5); }).ToMesh(), {{5, 0, -5}});
    batch.Add(*Driftwood(2).ToMesh(), {shore.OnGround(4.2f, -0.8f), 20});
    batch.Add(*RockCluster(3).ToMesh(), {shore.OnGround(11, 7.5f), 0, 1.4f});
    batch.AddTo(*shore.root);

    // The boat is turned as a child of the float, and the lantern hangs on the boat, so both go
    // where the float goes.
    SceneObject& boat = shore.AddFloat({10.4f, 15}).AddChild("Boat", {}, Quaternion::Euler(0, 55, 0));
    boat.AddComponent<MeshRenderer>((a_Mood.night ? RowingBoat() : SailingBoat()).ToMesh());
    if (a_Mood.night)
        AddLantern(boat, {0, 0.9f, 1.5f});
    return shore;
}

constexpr CameraDefinition FROM_THE_DUNES{.position = {-0.5f, 3.7f, -12.5f}, .pitch = 6, .yaw = 3};

} // namespace

void BuildDevCoast(SceneBuilder& a_Scene)
{
    AddHomeBeach(a_Scene, DAWN);
    AddMainCamera(a_Scene, FROM_THE_DUNES);
}

void BuildDevCoastMorning(SceneBuilder& a_Scene)
{
    const Shore shore = AddHomeBeach(a_Scene, CLEAR_MORNING);
    // Stands 1.7 above the land at this spot, so the eye keeps its height if the beach changes
    // shape.
    AddMainCamera(a_Scene, {.position = shore.OnGround(0, -1.5f) + Vector3::UP * 1.7f, .pitch = 8, .yaw = 2});
}

void BuildDevCoastNoon(SceneBuilder& a_Scene)
{
    AddHomeBeach(a_Scene, NOON);
    AddMainCamera(a_Scene, {.position = {10, 2.6f, 1.5f}, .pitch = 5, .yaw = -105});
}

void BuildDevCoastGale(SceneBuilder& a_Scene)
{
    AddHomeBeach(a_Scene, NIGHT_GALE);
    // The rain hangs on the camera's own object, so it stays with the view.
    AddRain(AddMainCamera(a_Scene, FROM_THE_DUNES).GetObject());
}

void BuildDevCoastEvening(SceneBuilder& a_Scene)
{
    const Shore shore = AddShore(a_Scene, AMBER_EVENING,
                                 {.land = Beach{.meander = 3, .width = 9, .seed = 2}, .clearings = {{-3, -3, 6, 14}}});
    SceneryBatch reeds;
    // Likeliest, at no more than 0.6, where the ground lies at -0.05, and less so the further it
    // rises or sinks from there, which keeps the reeds to a band along the water.
    const auto atTheWater = [](Vector3 a_Point) { return SmoothStep(0.35f, 0.1f, std::abs(a_Point.y + 0.05f)) * 0.6f; };
    shore.Strew(reeds, {Variants(Reeds, 5), {-22, -4, 44, 20}, 0.8f, atTheWater, {0.7f, 1.15f}, Stuff::TallPlant});
    reeds.AddTo(*shore.root);
    AddMainCamera(a_Scene, {.position = {0, 3, -8}, .pitch = 6});
}

void BuildDevCoastUnderwater(SceneBuilder& a_Scene)
{
    // The waterline at -40 lies far behind the area, which begins at z = 0, so the whole of it is
    // sea bed.
    const Shore shore =
        AddShore(a_Scene, UNDERWATER, {.area = {-20, 0, 40, 30}, .cellSize = 1.5f, .land = Beach{.waterline = -40}});
    SceneObject& camera = AddDivingCamera(a_Scene, {0, -3, 0}, 4).GetObject();
    AddDriftingSpecks(camera);
    AddBubbles(shore.root->AddChild("Bubbles", shore.OnGround(1.5f, 6)), 1.5f);
    shore.AddFloat({-2, 9}).AddComponent<MeshRenderer>(RowingBoat().ToMesh());
}

} // namespace content
