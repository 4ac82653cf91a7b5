#include "content/characters/dorrimund.h"
#include "content/kit/late_step.h"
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
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/utilities/turn_to_face.h"
#include "game/hub/walking/corvel_hub_controller.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

/// A coil of line lies on the sand before the last place where the story stops the boy. Mr Ombry picks it up as he
/// comes by it, so that he has "already picked up the line" when the words say so, and not all night.
void AddLineInTheBill(const Hub& a_Hub)
{
    constexpr int POINTS = 40;
    constexpr float COIL_X = 30.5f;
    std::vector<Vector3> coil{{0, 0, 0}, {0, -0.095f, 0.01f}};
    for (int i = 0; i <= POINTS; ++i) {
        const float turn = 2 * PI * 2.5f * float(i) / POINTS;
        coil.push_back({0.012f * float(i) / POINTS, -0.225f + 0.13f * std::cos(turn), 0.02f + 0.13f * std::sin(turn)});
    }
    coil.push_back({0.02f, -0.4f, -0.04f});
    coil.push_back({0.03f, -0.47f, -0.1f});
    // Wide and thick enough to read at night as a coil in his bill from wherever he is seen.
    const auto line = Tube(coil, 0.021f, 0.018f, 5).Paint(Color::Hex(0xC9A97C)).ToMesh();
    SceneObject& held = a_Hub.ombrysGrip->GetObject().AddChild("Line");
    held.AddComponent<MeshRenderer>(line);
    held.SetActive(false);
    // On its side on the sand, where the pelican's way along the trail goes over it.
    SceneObject& lying =
        a_Hub.scene.Add("Coiled line", a_Hub.OnTrail(COIL_X, 0.5f) + Vector3::UP * 0.11f, Quaternion::Euler(0, 30, 90));
    lying.AddComponent<MeshRenderer>(line);
    lying.AddComponent<LateStep>([&held, &lying, &bill = *a_Hub.ombrysGrip] {
        if (bill.Position().x < COIL_X - 0.3f)
            return;
        held.SetActive(true);
        lying.SetActive(false);
    });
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
    const std::vector<StoryBeat> beats = AddStory(hub, "story.gale", {-33, -20, -6, 8, 21, 33});
    // Past the wreck, he does not look back at it: he stands in profile with his face on the way ahead.
    auto& onward = hub.corvel->GetObject().AddComponent<TurnToFace>();
    onward.m_Subject = hub.corvel->GetTransform();
    onward.m_Seconds = 0.6f;
    beats[2].onShown.Subscribe([&onward, camera = Ref<Transform>(hub.camera->GetTransform())] {
        onward.m_Place = onward.m_Subject->Position() + camera->Right().WithY(0).Normalised();
        onward.Turn();
    });
    beats[2].onDismissed.Subscribe([&onward] { onward.TurnBack(); });
    AddLineInTheBill(hub);
    AddWayOn(hub, MinigameFlags::Sailors);
    AddRain(*hub.camera);

    Landmarks marks(hub);
    AddHut(hub.shore, {hub.OnTrail(-42.4f, 4.9f), -24}, true);
    // Dorrimund at the top of the beach with her lantern, counting the boats home, where the story begins.
    SceneObject& aunt = marks.Stand("Dorrimund", Dorrimund(true), -35.6f, 1.8f, 60);
    SceneObject& fist = aunt.AddChild("Fist", DORRIMUND_FIST + Vector3::DOWN * 0.11f);
    fist.GetTransform().SetLocalScale(Vector3::ONE * 0.5f);
    AddLantern(fist, {}, 6);
    marks.Put(Barrel(), -38.2f, 3.2f);
    marks.Put(RowingBoat().Turn(0, 0, 168).Move({0, 0.5f, 0}), -27, 3, 75);
    marks.Put(Wreck(), -11, 5.5f, -14);
    for (int seed = 0; const float x : {-16.0f, 1.5f, 5.0f, 17.0f, 25.0f, 29.0f, 44.0f})
        marks.Put(RockCluster(++seed), x, 6 + std::sin(x) * 1.5f, x * 20, 1.5f + std::cos(x) * 0.4f);
    marks.PutJetty(37, 2.6f, 12, 10);

    // Lamps light most of the places where the boy stops for the story, but each on another side of him or at another
    // distance, so that no post seems to go along with him.
    for (const Vector2 place : {Vector2{-22.5f, 1.6f}, {-3.5f, 3.2f}, {6.5f, 1.4f}, {24.5f, 2}, {29.5f, 1.6f}}) {
        SceneObject& post = hub.shore.Place("Lamp post", LampPost().ToMesh(), {hub.OnTrail(place.x, place.y)});
        AddLantern(post, LAMP_POST_HOOK, 6.5f);
    }

    // The reef between the shore and the boat that has not come home, standing out of the swell.
    for (int seed = 20; const Vector2 rock : {Vector2{15, 27}, {20, 33}, {25, 29}, {32, 34}, {37, 29}, {42, 33}}) {
        const Vector3 place{rock.x, -0.6f, hub.trail.Evaluate(rock.x) + rock.y};
        marks.Batch().Add(*RockCluster(++seed).ToMesh(), {place, rock.x * 37, 2.6f + std::sin(rock.y) * 0.6f});
    }
    // The boat that has not come home.
    SceneObject& boat = marks.Moor(SailingBoat().Turn(0, 0, 14), 29, 48, 70);
    AddLantern(boat, {0, 1.3f, 1.5f}, 18);
    StrewForeground(hub, marks.Batch(), 0.7f);
    marks.Finish();
}

} // namespace content
