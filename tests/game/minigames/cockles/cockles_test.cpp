/*
 * Checks a digging game in small scenes run frame by frame: where the spawner buries its spots,
 * what changes from one dig to the next, and how the view pans while a hand follows. Except for
 * the shuffle, a test first calls a fixture helper that starts a scene with just the objects it
 * needs, then drives input or components, runs frames and reads back positions, active flags,
 * textures or logged errors. The expected numbers follow from the settings in those helpers, so
 * the two have to change together.
 */
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/hub/audio/self_destroying_sfx_player.h"
#include "game/minigames/cockles/cockles_camera.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/cockles/cockles_hand.h"
#include "game/minigames/cockles/cockles_spawner.h"
#include "tests/game/minigames/rules_test.h"

#include <set>

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

class Cockles : public RulesTest {
public:
    Cockles()
    {
        m_Game.inputMap.push_back({"Pan", {.press = Binding::Press::LeftButton}});
        m_Game.inputMap.push_back({"Dig", {.keys = {Key::Space}}});
    }

    /// Where the spots of an area of 12 by 24 lie.
    std::vector<Vector3> Bury(int a_Count, float a_Buffer)
    {
        // Assigned inside the builder callback, which has run by the time Start returns; the spots
        // are then read as this parent's children.
        Ref<Transform> parent;
        Start([&](SceneBuilder& a_Scene) {
            auto& spawner = a_Scene.Add<CocklesSpawner>("Spawner");
            // The parent stands at (5, 5, 5) while the test expects the spots around the origin at
            // height 0, so placing them relative to the parent would fail.
            spawner.m_CocklesParent = parent = a_Scene.Add("Parent", {5, 5, 5}).GetTransform();
            spawner.m_CollectibleTemplate = Template("Spot", [](SceneObject&) {});
            // Both limits are half extents: 6 and 12 to either side of the origin make the area of
            // 12 by 24.
            spawner.m_MaxSpawnDimensionX = 6;
            spawner.m_MaxSpawnDimensionZ = 12;
            spawner.m_SpacingBuffer = a_Buffer;
            spawner.m_NumberToSpawn = a_Count;
        });
        std::vector<Vector3> places;
        for (const Transform* spot : parent->Children())
            places.push_back(spot->Position());
        return places;
    }

    // One spot at (2, 0, 3) with the given numbers of hole textures and sand particles. Five of
    // each make a complete spot.
    CocklesCollectible& StartWithSpot(int a_Textures, int a_Particles)
    {
        Start([=](SceneBuilder& a_Scene) {
            SceneObject& root = a_Scene.Add("Spot", {2, 0, 3});
            auto& spot = root.AddComponent<CocklesCollectible>();
            spot.m_Indicator = root.AddChild("Indicator");
            spot.m_BubbleParticles = root.AddChild("Bubbles");
            spot.m_Quad = root.AddChild("Hole").AddComponent<MeshRenderer>();
            // The hole starts hidden, as the sand does below, so an active flag seen later was set
            // by a dig.
            spot.m_Quad->GetObject().SetActive(false);
            for (int i = 0; i < a_Textures; ++i)
                spot.m_Textures.push_back(std::make_shared<Texture>(1, 1));
            for (int i = 0; i < a_Particles; ++i)
                spot.m_SandParticles.emplace_back(root.AddChild("Sand"))->SetActive(false);
            spot.m_CockleShellTemplates = {Template("Shell", [](SceneObject&) {})};
            // A silent clip, long enough that the players started by earlier digs are still there
            // when the dig test counts them.
            spot.m_CollectSFX = AudioClip::FromSamples("Tick", {}, std::vector<float>(44100));
            spot.m_DigSFX = {spot.m_CollectSFX};
        });
        return *SceneManager::FindComponent<CocklesCollectible>();
    }

    /// Looks straight down from (0, 10, 0) at a floor that reaches to x = 2.
    Transform& StartWithView()
    {
        Start([](SceneBuilder& a_Scene) {
            Camera& camera = AddMainCamera(a_Scene, {0, 10, 0});
            camera.GetTransform().SetEulerAngles({90, 0, 0});
            auto& panning = camera.GetObject().AddComponent<CocklesCamera>();
            panning.m_MouseSensitivity = 0.01f;
            // The finger's sensitivity and threshold are both twice the mouse's; the drag test
            // scales its numbers by that factor.
            panning.m_TouchSensitivity = 0.02f;
            panning.m_GamepadSensitivity = 2;
            panning.m_MouseMoveThreshold = 10;
            panning.m_TouchMoveThreshold = 20;
            panning.m_MaxXAxisMovement = 3;
            panning.m_MaxZAxisMovement = 1;
            a_Scene.Add<CocklesHand>("Hand").m_Camera = camera;
            // Centred and 4 wide, the floor ends at x = 2, short of the 3 to which the view may
            // pan. The stick test depends on that gap.
            a_Scene.Add<BoxCollider>("Floor").m_Size = {4, 1, 4};
        });
        RunFrames();
        return Camera::Main()->GetTransform();
    }
};

TEST_F(Cockles, EachSpotHasACellOfItsOwnAndStraysOnlyAsFarAsTheBufferLets)
{
    // The grid is the smallest square with room for the count, so 10 spots need 4 by 4 cells, and
    // no spots still give one cell.
    for (const auto& [count, side, buffer] :
         {std::tuple{0, 1, 1.0f}, {1, 1, 1}, {9, 3, 1}, {10, 4, 1}, {36, 6, 0.6f}}) {
        const Vector2 cell = Vector2{12, 24} / float(side);
        std::set<std::pair<float, float>> cells;
        float farthest = 0;
        const std::vector<Vector3> places = Bury(count, buffer);
        for (const Vector3 place : places) {
            // Adding the half extents measures from the area's corner. With a side of 3 the cells
            // are 4 by 8, so a spot at (-1, 0, 5) gives floor(5 / 4) = 1 and floor(17 / 8) = 2.
            const Vector2 index{std::floor((place.x + 6) / cell.x), std::floor((place.z + 12) / cell.y)};
            EXPECT_TRUE((Rect{0, 0, float(side), float(side)}.Contains(index)));
            const Vector2 centre = Scale(index + Vector2{0.5f, 0.5f}, cell) - Vector2{6, 12};
            farthest = std::max(farthest, Distance(place, {centre.x, 0, centre.y}));
            cells.insert({index.x, index.y});
        }
        EXPECT_EQ(places.size(), count);
        EXPECT_EQ(cells.size(), count);
        // The narrower side of the cell bounds the stray. For 36 spots a cell is 2 by 4, and a
        // buffer of 0.6 leaves 1 * 0.4 = 0.4. The farthest spot must come within about a fifth of
        // that limit, which shows that spots do stray; a buffer of 1 pins them to the centres.
        const float limit = cell.x / 2 * (1 - buffer);
        EXPECT_NEAR(farthest, limit * 0.9f, limit * 0.1f + 0.001f) << count;
    }
}

TEST_F(Cockles, TheShuffleIsOneCycle)
{
    Start();
    // The result is random, hence the repeats: an ordinary shuffle of five would be a single cycle
    // one time in five.
    for (int round = 0; round < 20; ++round) {
        const auto shuffled = CocklesSpawner::ShuffleGridPointArray({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        int length = 1;
        // A point's x is its old index, so following it from slot 0 walks the cycle. The cap of 9
        // ends the walk if a duplicated point keeps it from returning to 0.
        for (int at = shuffled[0].x; at != 0 && length < 9; at = shuffled[at].x)
            ++length;
        EXPECT_EQ(length, 5);
    }
}

TEST_F(Cockles, FiveDigsBareTheShellTheSixthTakesItAndLaterOnesDoNothing)
{
    CocklesCollectible& spot = StartWithSpot(5, 5);
    for (int dig = 1; dig <= 7; ++dig) {
        SCOPED_TRACE(dig);
        EXPECT_EQ(spot.OnInteract(), dig == 6);
        RunFrames();
        EXPECT_FALSE(spot.m_Indicator->IsActiveSelf());
        EXPECT_TRUE(spot.m_Quad->GetObject().IsActiveSelf());
        // The fifth texture stays for the sixth and seventh digs, hence the cap.
        EXPECT_EQ(spot.m_Quad->DrawnMaterial().MainTexture(), spot.m_Textures[std::min(dig, 5) - 1]);
        for (int stage = 0; stage < 5; ++stage)
            EXPECT_EQ(spot.m_SandParticles[stage]->IsActiveSelf(), stage < dig);
        EXPECT_EQ(spot.m_BubbleParticles->IsActiveSelf(), dig < 5);
        EXPECT_EQ(SceneManager::FindComponents<SelfDestroyingSFXPlayer>().size(), std::min(dig, 6));

        // The shell exists after the fifth dig alone: the fourth has not bared it yet and the
        // sixth has taken it.
        const Transform* shell = spot.GetTransform().Find("Shell(Clone)");
        ASSERT_EQ(shell != nullptr, dig == 5);
        EXPECT_TRUE(!shell || IsNear(shell->Position(), {2, 0, 3}));
    }
}

TEST_F(Cockles, ASpotThatLacksStagesSaysSoAndCanStillBeDug)
{
    CocklesCollectible& spot = StartWithSpot(4, 2);
    EXPECT_THAT(TakeErrors(),
                ::testing::ElementsAre(
                    "Insufficient textures found for cockle - needed at least 5 but found only 4!",
                    "Insufficient sand-digging particles found for cockle - needed at least 5 but found only 2!"));
    for (int dig = 1; dig <= 6; ++dig)
        EXPECT_EQ(spot.OnInteract(), dig == 6);
    // With four textures the last one has to serve for the remaining digs too.
    EXPECT_EQ(spot.m_Quad->DrawnMaterial().MainTexture(), spot.m_Textures.back());
}

TEST_F(Cockles, ADragPansFromItsStartOnceItHasPassedTheThreshold)
{
    for (const bool byFinger : {false, true}) {
        const Transform& view = StartWithView();
        const Vector2 start = OnScreen(0.5f, 0.5f);
        // A finger moves twice as far at twice the sensitivity, so its pan is four times the
        // mouse's, and dragTo divides by scale * scale. Its largest pan, 1.2 by 0.8, stays within
        // the bounds of 3 and 1.
        const float scale = byFinger ? 2 : 1;
        const auto dragTo = [&](Vector2 a_Offset) {
            byFinger ? MoveFinger(start + a_Offset * scale) : MoveMouse(start + a_Offset * scale);
            RunFrames();
            return view.Position().WithY(0) / (scale * scale);
        };
        byFinger ? FingerDown(start) : SetMouseButton(start, true);
        RunFrames();
        EXPECT_TRUE(IsNear(dragTo({9, 0}), {}));
        // The view moves against the drag, and by its whole length from the start: 30 * 0.01 =
        // 0.3, with nothing taken off for the threshold.
        EXPECT_TRUE(IsNear(dragTo({30, -20}), {-0.3f, 0, 0.2f}));
        EXPECT_TRUE(IsNear(dragTo({4, 0}), {-0.04f, 0, 0})) << "back within the threshold";

        byFinger ? FingerUp(start) : SetMouseButton(start, false);
        RunFrames();
        MoveMouse({});
        RunFrames();
        // Neither the release at the start point nor the later mouse move pans the view; it keeps
        // what the last drag gave it.
        EXPECT_TRUE(IsNear(view.Position(), {-0.04f * scale * scale, 10, 0}));
    }
}

TEST_F(Cockles, TheStickPansWithinBoundsAndTheHandFollowsWhateverWasUsedLast)
{
    const Transform& view = StartWithView();
    const Transform& hand = SceneManager::FindComponent<CocklesHand>()->GetTransform();
    Hold(Key::Right, 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(view.Position().x, 1, 0.05f);
    EXPECT_TRUE(IsNear(hand.Position(), view.Position().WithY(0)));

    // Two seconds at 2 a second would carry the view 4 units each way, past both limits, so it
    // stops at x = 3 and z = -1.
    Hold(Key::Down, 2);
    Hold(Key::Right, 2);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(view.Position(), {3, 10, -1}));
    EXPECT_TRUE(IsNear(hand.Position(), {2, 0, -1}, 0.06f)) << "it stays where the floor ended";

    MoveMouse(OnScreen(0.5f, 0.75f));
    RunFrames(3);
    // The pointer can put the hand at x = 3, beyond the floor's edge. A screen height of 0.75 is
    // half of the upper half, so it lies 5 * tan(30°), about 2.89, ahead of the view's z of -1.
    EXPECT_TRUE(IsNear(hand.Position(), {3, 0, -1 + 5 * std::tan(30 * DEG_TO_RAD)}, 0.03f));
}

} // namespace
