#include "content/characters/dorrimund.h"
#include "content/scenery/effects.h"
#include "content/scenery/props/belongings.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/plants.h"
#include "content/scenery/props/stones.h"
#include "content/scenes/hubs/hub_scenes.h"
#include "content/scenes/hubs/kit/hotspots.h"
#include "content/scenes/hubs/kit/landmarks.h"
#include "content/scenes/hubs/kit/story.h"
#include "content/scenes/minigames/drawing/grooves.h"
#include "game/hub/walking/corvel_hub_controller.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float COCKLES = -20, DRAWING = 2, FEEDING = 24;

/// The crest of a bank whose slope turns the last drawing towards the camera.
constexpr Vector2 SAND_BANK{DRAWING + 3.9f, 4.5f};

float Land(Vector2 a_Place)
{
    const Vector2 offset = a_Place - SAND_BANK;
    // Its toe and its shoulders ease into the beach, so that it reads as sand heaped by the wind and not as a slab.
    const float bank =
        SmoothStep(6, 1.8f, std::abs(offset.x)) * SmoothStep(-4.2f, 0, offset.y) * SmoothStep(3.4f, 0, offset.y);
    return Beach{.waterline = 7, .width = 15}(a_Place) + bank * 0.85f;
}

void AddHome(const Hub& a_Hub, Landmarks& a_Marks)
{
    SceneObject& hut = AddHut(a_Hub.shore, {a_Hub.OnTrail(-50.4f, 4.9f), -24});
    AddChimneySmoke(hut.AddChild("Smoke", {1.1f, 4.4f, 0.6f}));
    a_Marks.Put(DryingNet(), -44.6f, 4.2f, 12);
    a_Marks.Put(LobsterPot(), -46.3f, 2.6f, 60);
    a_Marks.Put(LobsterPot(), -45.6f, 2.9f, 110);
    a_Marks.PutJetty(-36, 3.2f, 11, 8);
    a_Marks.Moor(SailingBoat(), -31.2f, 15, 55);
}

void AddPastimes(const Hub& a_Hub, Landmarks& a_Marks)
{
    // The pail and the spade stand by the ring, within its reach, so that the boy who stops at them is there.
    AddPastime(a_Hub, COCKLES, MinigameFlags::Cockles);
    a_Marks.Put(FilledPail(Color::Hex(0xF1E2CB)), COCKLES + 0.6f, 2.3f);
    a_Marks.Put(Spade(), COCKLES + 1.05f, 2.6f, 15);
    for (int i = 0; i < 9; ++i)
        a_Marks.Put(Shell(i), COCKLES - 2.6f + i * 0.62f, 2.2f + std::sin(i * 2.4f) * 0.6f, i * 70.0f, 1.3f);

    AddPastime(a_Hub, DRAWING, MinigameFlags::Drawing);
    AddLastDrawing(a_Hub.shore, SAND_BANK + Vector2{0, -1.75f}, 4.4f);
    a_Marks.Put(SandCastle(), DRAWING - 4.2f, 2.8f, 20);

    AddPastime(a_Hub, FEEDING, MinigameFlags::Feeding);
    a_Marks.Put(FilledPail(Color::Hex(0xA9C4D4)), FEEDING + 1.1f, 2.2f);
    a_Marks.PutPelicans({{FEEDING + 2.4f, 2.3f, -115}, {FEEDING + 3.7f, 3.3f, -100}, {FEEDING - 2.9f, 3, 120}});
    // Those that have eaten and flown, far out over the sea beyond the feeding, where the story says that Mr Ombry
    // watched them out of sight.
    AddFarBirds(*a_Hub.shore.root, {FEEDING + 22, 6, 48}, 6, true);
}

} // namespace

void BuildHubActOne(SceneBuilder& a_Scene)
{
    const Hub hub = AddHub(a_Scene, {.flag = HubFlags::ActOne,
                                     .mood = DAWN,
                                     .shore = {.land = Land, .clearings = {{-55, 0, 24, 12}, {DRAWING - 5, -2, 13, 8}}},
                                     .trail = {{-49, -0.5f}, {-34, 0.6f}, {-18, -0.2f}, {2, 0}, {22, 1}, {48, -0.8f}},
                                     .sound = {.music = Music::Dawn}});
    AddWalkingHint(hub);
    // The first passage opens the story, so it stands where the boy starts, as far along the trail as his controller
    // puts him.
    const float start = hub.AroundTrail(0).x + hub.corvel->m_atPathEndTolerance + hub.corvel->m_onPathTolerance;
    AddStory(hub, "story.dawn", {start, -27, -9, 13, 37, 43});
    AddWayOn(hub, HubFlags::ActTwo);

    Landmarks marks(hub);
    AddHome(hub, marks);
    // Aunt Dorrimund, a little beyond where the boy stops to hear what she thinks of his guest, and back from his
    // path, so that he comes up to her rather than walking across her.
    marks.Put(Dorrimund(), -25.4f, 3.2f, 140);
    AddPastimes(hub, marks);
    marks.Put(RockCluster(3), -13, 7, 0, 1.4f);
    marks.Put(Driftwood(2), -7, 2.6f, 15);
    marks.Put(RowingBoat().Turn(0, 0, 13).Move({0, 0.2f, 0}), 15.5f, 3.6f, 62);
    marks.Moor(SailingBoat(), 9, 42, -70);
    marks.Put(RockCluster(1), 30.5f, 5.8f, 40, 1.2f);
    marks.Put(Driftwood(4), 40.5f, 3.1f, -20, 1.1f);
    marks.PutFence(49.5f, 2.2f, 7);
    marks.Put(Shrub(2), 52, 1.2f);
    StrewForeground(hub, marks.Batch());
    marks.Finish();
}

} // namespace content
