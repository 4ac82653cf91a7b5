/*
 * Builds the sailing part of the swimming game: a terraced bay, the boat with its following
 * camera, nine zones that each carry a dive site, and the walls around them. The rectangle WATERS
 * sets the terraces, zones, walls and net floats together, but the mooring, the skerries and the
 * shore's area are figures of their own and have to be kept in step by hand. AddBayShore makes the
 * shore that AddSailing then takes. AddSailing moves land and sea under the manager's sailing
 * root, and makes the boat before the camera and the zones, which both refer to it.
 */
#include "content/scenes/minigames/swimming/bay.h"

#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/minigames/swimming/dinghy.h"
#include "content/scenes/minigames/swimming/dive_sites.h"
#include "content/sound/soundscape.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/swimming/swimming_boat.h"
#include "game/minigames/swimming/swimming_mode_manager.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

/// Where the boat may go: three rows of zones, each deeper than the last.
constexpr Rect WATERS{-36, 10, 72, 66};
// Comes to 72 / 3 = 24 across and 66 / 3 = 22 from the near edge of a row to its far edge.
constexpr Vector2 ZONE_SIZE{WATERS.width / SITES_PER_DEPTH, WATERS.height / 3};
constexpr Vector3 MOORING{0, 0, 14};
constexpr SwimmingDepth ROWS[] = {SwimmingDepth::Shallow, SwimmingDepth::Medium, SwimmingDepth::Deep};

/// The bed is far shallower than the dive sites: its terraces are chosen for the colours that they give the water.
float Land(Vector2 a_Place)
{
    // The noise bends the edges of the terraces, which would otherwise run dead straight across
    // the bay.
    const float out = a_Place.y - WATERS.y + Noise(a_Place / 7) * 1.6f;
    // Apart from the noise, the three rows lie at depths of 1, 2.1 and 8.1. The first step runs
    // from z = 30 to 34, about the row edge at 32, and the second from 53 to 59, about the edge at
    // 54.
    const float depth =
        1.0f + 1.1f * SmoothStep(-2, 2, out - ZONE_SIZE.y) + 6 * SmoothStep(-1, 5, out - 2 * ZONE_SIZE.y);
    // The higher of the two wins, so the beach gives way to the terraces where it dips below them.
    return std::max(Beach{.waterline = 2, .shelf = 6, .seaDepth = 12, .straight = 45}(a_Place),
                    -depth * (1 + 0.08f * Noise(a_Place / 5, 1)));
}

// The depth serves as a number, for the colour and for the count of flags, so the enum must run 0,
// 1, 2 from shallow to deep. A deep buoy flies three flags, at heights 2, 1.62 and 1.24.
Shape MarkerBuoy(SwimmingDepth a_Depth)
{
    constexpr Color COLORS[] = {Color::Hex(0xF2C14E), Color::Hex(0xE2725B), Color::Hex(0xFBF5E6)};
    const Color color = COLORS[int(a_Depth)];
    Shape buoy = Lathe({{0.25f, -0.3f}, {0.42f, 0.08f}, {0.3f, 0.36f}, {0, 0.5f}}, 7).Paint(color);
    buoy.Add(Tube({{0, 0.4f, 0}, {0, 2, 0}}, 0.035f, 0.025f, 4).Paint(Color::Hex(0x5A4636)));
    for (int flag = 0; flag <= int(a_Depth); ++flag)
        buoy.Add(Polygon({{0, 0, 0}, {0.6f, -0.17f, 0.1f}, {0, -0.34f, 0}}).Paint(color).AddBackFaces(),
                 Vector3::UP * (2 - 0.38f * float(flag)));
    return buoy;
}

// The triggers become children of the manager's own object, while the buoys go under the sailing
// root. Each zone keeps a template of its site, not the built scenery.
void AddZones(SceneObject& a_Root, const Shore& a_Shore, SwimmingModeManager& a_Manager, SwimmingBoat& a_Boat)
{
    for (const SwimmingDepth depth : ROWS) {
        const auto buoy = MarkerBuoy(depth).ToMesh();
        for (int column = 0; column < SITES_PER_DEPTH; ++column) {
            // The halves lead to the middle of a cell: column 1 of the medium row has x = -36 + 24
            // * 1.5 = 0 and z = 10 + 22 * 1.5 = 43.
            const Vector2 centre =
                Vector2{WATERS.x, WATERS.y} + Scale(ZONE_SIZE, {float(column) + 0.5f, float(depth) + 0.5f});
            SceneObject& object = a_Manager.GetObject().AddChild("Zone", {centre.x, 0, centre.y});
            auto& box = object.AddComponent<BoxCollider>();
            box.m_Size = {ZONE_SIZE.x, 4, ZONE_SIZE.y};
            box.m_IsTrigger = true;
            auto& zone = object.AddComponent<SwimmingContentZone>();
            zone.m_SwimmingContentTemplate = DiveSite(depth, column);
            zone.m_GameModeManager = a_Manager;
            zone.m_Boat = a_Boat;

            // Off the middle, so that a boat that holds its course passes it by.
            SceneObject& marker = a_Shore.AddFloat(centre + Vector2{column == 1 ? 4.5f : 0, 2}, &a_Root);
            marker.AddComponent<MeshRenderer>(buoy).m_CastsShadows = false;
        }
    }
}

/// Walls keep the boat in the zones, and a line of net floats shows where they are.
void AddBounds(SceneObject& a_Root)
{
    constexpr float WALL = 4;
    SceneryBatch batch(40);
    const auto cork = Lathe({{0.26f, -0.1f}, {0.2f, 0.16f}, {0, 0.24f}}, 5).Paint(Color::Hex(0xF08A5C)).ToMesh();
    for (const Vector2 side : {Vector2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // Half a wall further out than the edge, so that the inner face lies on it: the wall at x
        // = 38 is 4 thick and begins at 36.
        const Vector2 middle = WATERS.Centre() + Scale(side, WATERS.Size() / 2), wall = middle + side * (WALL / 2);
        // The extra length makes neighbouring walls overlap at the corners, leaving no gap to slip
        // through.
        a_Root.AddChild("Bounds", {wall.x, 0, wall.y}).AddComponent<BoxCollider>().m_Size =
            side.x == 0 ? Vector3{WATERS.width + WALL, 8, WALL} : Vector3{WALL, 8, WATERS.height + WALL};
        // A 32nd is exact in binary, so there are just 32 floats a side. The far corner is left
        // out because the neighbouring side starts there.
        for (float along = -0.5f; along < 0.5f; along += 1 / 32.0f) {
            const Vector2 place = middle + side * 0.4f + Scale({side.y, -side.x}, WATERS.Size()) * along;
            batch.Add(*cork, {{place.x, 0, place.y}}, Stuff::Distant);
        }
    }
    // All four stand beyond the walls, so the boat cannot reach them and they need no colliders.
    for (int seed = 0;
         const Vector3 skerry : {Vector3{-44, -0.4f, 34}, {45, -0.4f, 48}, {-22, -0.6f, 86}, {30, -0.6f, 90}})
        batch.Add(*RockCluster(++seed).ToMesh(), {skerry, skerry.x * 9, 3.4f}, Stuff::Distant);
    batch.Add(*Jetty(7).ToMesh(), {{4, 0, 1}}, Stuff::Distant);
    batch.AddTo(a_Root);
}

// The controller and the boat's script sit on the outer object, and the visible dinghy hangs from
// a float beneath it, so the model can be moved without shifting what collides.
SwimmingBoat& AddBoat(SceneObject& a_Root, const Shore& a_Shore)
{
    SceneObject& object = a_Root.AddChild("Boat", MOORING);

    // It rides a little high, or the wake would show through its floor when it heels.
    AddDinghy(a_Shore.AddFloat({}, &object).AddChild("Dinghy", Vector3::UP * 0.08f), true);
    AddEffectSource(object, EffectClip(Effect::Sail));
    auto& body = object.AddComponent<CharacterController>();
    body.m_Radius = 1.6f;
    body.m_Height = 4;

    auto& boat = object.AddComponent<SwimmingBoat>();
    boat.m_MaxForwardBackwardSpeed = 5.5f;
    boat.m_ForwardBackwardAcceleration = 3.2f;
    boat.m_MaxTurnRate = 58;
    boat.m_TurnAcceleration = 130;
    boat.m_ForwardBackwardThreshold = 0.2f;
    boat.m_TurnThreshold = 0.08f;
    AddWake(a_Root, object.AddChild("Stern", {0, 0, -0.6f}).GetTransform());
    return boat;
}

/// It swings round after the boat, and looks in over the port quarter, which the sail leaves open.
void AddChaseCamera(SceneBuilder& a_Scene, SceneObject& a_Root, Transform& a_Boat)
{
    Transform& mount = a_Root.AddChild("Camera Mount", MOORING).GetTransform();
    // The false keeps the camera's figures as an offset from the mount, rather than a place in the
    // world.
    AddMainCamera(a_Scene, {.position = {-1.5f, 3.9f, -8.4f}, .pitch = 12, .yaw = 4, .fieldOfView = 48})
        .GetTransform()
        .SetParent(&mount, false);
    // The mount is not a child of the boat, or it would turn rigidly with it. It starts at the
    // same mooring, so the view has no distance to make up at first. Both transforms are held by
    // reference and must outlive this step.
    mount.GetObject().AddComponent<LateStep>([&mount, &a_Boat] {
        mount.SetPositionAndRotation(Lerp(mount.Position(), a_Boat.Position(), DampFactor(0.2f, Time::Delta())),
                                     Slerp(mount.Rotation(), a_Boat.Rotation(), DampFactor(0.6f, Time::Delta())));
    });
}

} // namespace

Shore AddBayShore(SceneBuilder& a_Scene)
{
    // The swell is set once for the whole scene, so the bay has that of the water that is dived into.
    Mood mood = UNDERWATER;
    // Changed in a copy, so the dive sites' own mood stays as it is.
    mood.underwater = false;
    return AddShore(a_Scene, mood,
                    {.area = {-42, -8, 84, 90}, .cellSize = 2.6f, .land = Land, .clearings = {{-12, -14, 20, 24}}});
}

void AddSailing(SceneBuilder& a_Scene, const Shore& a_Shore, SwimmingModeManager& a_Manager)
{
    SceneObject& root = *a_Manager.m_Sailing;
    // The hut has to be there before the loop below, which looks for it by name and uses what it
    // finds unchecked.
    AddHut(a_Shore, {a_Shore.OnGround(-5, -8), 170});
    for (const char* part : {"Sand", "Sea", "Scenery", "Hut"})
        a_Shore.root->GetTransform().Find(part)->SetParent(&root.GetTransform());

    SwimmingBoat& boat = AddBoat(root, a_Shore);
    AddChaseCamera(a_Scene, root, boat.GetTransform());
    AddZones(root, a_Shore, a_Manager, boat);
    AddBounds(root);
}

} // namespace content
