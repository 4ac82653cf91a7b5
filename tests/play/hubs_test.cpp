#include "content/ui/gallery.h"
#include "content/ui/minigame_overlay.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "framework/quality/quality_adaption.h"
#include "game/hub/ground/deformable_mesh.h"
#include "game/hub/ground/footstep_manager.h"
#include "game/hub/hotspots/mini_game_hot_spot.h"
#include "game/hub/pelican/ai_pelican.h"
#include "game/hub/walking/corvel_character.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/progress/save_system.h"
#include "game/shell/transitions/scene_transition_info.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/players/hub_player.h"
#include "tests/support/pictures.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

/// How much bluer than red a band of the picture is, on the whole, from the height `a_From` to `a_To` of the view.
float Coldness(const Texture& a_Picture, float a_From, float a_To)
{
    float sum = 0;
    int all = 0;
    for (float y = a_From; y < a_To; y += 0.02f)
        for (float x = 0.02f; x < 1; x += 0.04f, ++all)
            sum += PixelAt(a_Picture, {x, y}).b - PixelAt(a_Picture, {x, y}).r;
    return sum / float(all);
}

/// The real hubs. The minigames are only their overlays, so that these tests fail only for the hubs' own faults.
struct HubsTest : DeviceTest {
    HubsTest()
    {
        const auto replace = [this](const char* a_Name, MinigameFlags a_Flag) {
            std::erase_if(m_Game.scenes, [&](const SceneDefinition& a_Scene) { return a_Scene.name == a_Name; });
            m_Game.scenes.push_back(
                {a_Name, [a_Flag](SceneBuilder& a_Scene) { content::AddMinigameOverlay(a_Scene, a_Flag); }});
        };
        for (const auto& minigame : content::MINIGAMES)
            replace(minigame.scene, minigame.flag);
        replace("DunesRoll", MinigameFlags::Dunes);
    }

    void StartNewGame()
    {
        Use("New game");
        ASSERT_TRUE(Reaches("HubActOne"));
    }

    template <class T> static Vector3 PlaceOf() { return The<T>().GetTransform().Position(); }
};

TEST_P(HubsTest, TheFirstHubLeadsThroughTheSecondAndTheGaleToTheRescue)
{
    Boot();
    StartNewGame();
    for (const char* next : {"HubActTwo", "HubSailors", "Sailors"}) {
        ASSERT_NO_FATAL_FAILURE(WalkToEnd(*this));
        ASSERT_EQ(SceneManager::ActiveScene().Name(), next);
        EXPECT_EQ(SceneTransitions::TransitionManager::SceneStack().size(), 2u) << "Only the title lies beneath.";
    }
}

TEST_P(HubsTest, TheReedsLeadToTheFlightAndTheEndingToTheRememberScreen)
{
    BootInto("HubHunters");
    ASSERT_NO_FATAL_FAILURE(WalkToEnd(*this));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Eternal");

    BootInto("Ending");
    EXPECT_FALSE(HasEarned(AchievementID::GOODBYE_MR_OMBRY));
    ASSERT_NO_FATAL_FAILURE(ReadEnding(*this));
    EXPECT_TRUE(HasEarned(AchievementID::GOODBYE_MR_OMBRY));
    EXPECT_TRUE(RunUntil([] { return CanUse("Remember"); }));
    EXPECT_FALSE(CanUse("Continue"));
}

TEST_P(HubsTest, AMinigameAndTheMenuBothLeadBackToTheSameSpot)
{
    Boot();
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(WalkToHotspot(*this, "Cockles"));
    RunSeconds(3);
    const Vector3 corvel = PlaceOf<CorvelCharacter>(), ombry = PlaceOf<AI_Pelican>();
    const Vector3 camera = Camera::Main()->GetTransform().Position();
    EXPECT_NEAR(Distance(corvel, ombry), 1.4f, 0.4f);
    EXPECT_GT(SceneManager::FindComponents<Footstep>().size(), 40u);

    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Cockles"));
    RunSeconds(1);
    Do("Back", Key::Escape, PadButton::Back);
    ASSERT_TRUE(Reaches("HubActOne"));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(PlaceOf<CorvelCharacter>(), corvel, 0.02f));
    EXPECT_TRUE(IsNear(PlaceOf<AI_Pelican>(), ombry, 0.1f));
    EXPECT_TRUE(IsNear(Camera::Main()->GetTransform().Position(), camera, 0.05f));
    EXPECT_TRUE(CanUse("Enter Cockles"));

    Do("Menu", Key::H, PadButton::Start);
    ASSERT_TRUE(RunUntil([] { return CanUse("Start"); }));
    ASSERT_TRUE(Reaches("HubActOne"));
    EXPECT_FALSE(CanUse("Enter Cockles"));
    Use("Start");
    RunSeconds(4);
    ASSERT_EQ(SceneManager::ActiveScene().Name(), "HubActOne") << "The press that starts must not enter the hotspot.";
    EXPECT_TRUE(IsNear(PlaceOf<CorvelCharacter>(), corvel, 0.02f));
    EXPECT_TRUE(CanUse("Enter Cockles"));

    // Straight back past a passage that has been read: it would cost more than a second.
    const float setOut = Time::Now();
    WalkTo(*this, corvel.x - 10);
    EXPECT_LT(Time::Now() - setOut, 5.8f);
}

// A newcomer walks on past a pastime, reads the passage beyond it, and goes back to play: coming back from it, he
// is not stopped by that passage again, though it lies ahead of him. One that he has not reached still waits.
TEST_P(HubsTest, APassageReadBeyondAPastimeIsNotReadAgainOnComingBackFromIt)
{
    Boot();
    StartNewGame();
    // A passage that is read, or left behind, is switched off, and then not found.
    const auto isWaiting = [](const char* a_Term) { return SceneManager::FindObject(a_Term) != nullptr; };
    ASSERT_TRUE(isWaiting("story.dawn.3"));
    WalkTo(*this, -8);
    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Cockles"));
    Do("Back", Key::Escape, PadButton::Back);
    ASSERT_TRUE(Reaches("HubActOne"));
    RunSeconds(1);
    EXPECT_LT(PlaceOf<CorvelCharacter>().x, -12) << "this case needs the passage ahead of him";
    EXPECT_FALSE(isWaiting("story.dawn.3"));
    EXPECT_TRUE(isWaiting("story.dawn.4"));

    // A new story has all its passages to read again.
    Do("Menu", Key::H, PadButton::Start);
    ASSERT_TRUE(RunUntil(
        [] { return CanUse("Title") && !SceneTransitions::TransitionManager::IsCurrentlyLoadingScene(); }, 10));
    Use("Title");
    ASSERT_TRUE(Reaches("Title"));
    ASSERT_TRUE(RunUntil([] { return CanUse("New game"); }, 5));
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Cockles"));
    Do("Back", Key::Escape, PadButton::Back);
    ASSERT_TRUE(Reaches("HubActOne"));
    RunSeconds(1);
    EXPECT_TRUE(isWaiting("story.dawn.3"));
}

INSTANTIATE_TEST_SUITE_P(ByDevice, HubsTest, DeviceTest::AllDevices(), testing::PrintToStringParamName());

struct KeyboardHubsTest : HubsTest {};

TEST_P(KeyboardHubsTest, EveryPastimeCanBeEntered)
{
    using Scenes = std::vector<std::string>;
    for (const auto& [hub, scenes] : {std::pair{"HubActOne", Scenes{"Drawing", "Feeding"}},
                                      {"HubActTwo", {"Fetch", "Swimming", "Dunes", "DunesRoll", "Sanctuary"}}}) {
        BootInto(hub);
        for (const std::string& scene : scenes) {
            ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, scene));
            PressKey(Key::Escape);
            ASSERT_TRUE(Reaches(hub));
        }
    }
}

float HotspotX(const std::string& a_Scene)
{
    const auto hotspots = SceneManager::FindComponents<MiniGameHotSpot>();
    return (*std::ranges::find_if(hotspots,
                                  [&](const MiniGameHotSpot* a_Hotspot) {
                                      return a_Hotspot->m_MiniGameSetupInfo->SceneName() == a_Scene;
                                  }))
        ->GetTransform()
        .Position()
        .x;
}

TEST_P(KeyboardHubsTest, APastimeShowsItsCardAcrossItsRingAndSaysOnceItHasBeenPlayed)
{
    BootInto("HubActOne");
    const float cockles = HotspotX("Cockles");
    const std::string played = Localization::Translate("hub.hint.again");
    for (const float edge : {cockles - 1.1f, cockles + 1.1f}) {
        WalkTo(*this, edge);
        RunSeconds(0.3f);
        EXPECT_TRUE(CanUse("Enter Cockles")) << edge - cockles;
        EXPECT_FALSE(IsTextShown(played));
    }
    WalkTo(*this, cockles + 2.5f);
    RunSeconds(0.3f);
    EXPECT_FALSE(CanUse("Enter Cockles"));

    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Cockles"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("HubActOne"));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsTextShown(played));
}

// One who holds on to walk would pass a pastime before its card is up. The first time that he comes to one not yet
// played, the boy stops there, however long the walk is held; let go and held again, the walk goes on. Coming back
// over it, he is not stopped again.
TEST_P(HubsTest, AHeldWalkStopsAtAPastimeNotYetPlayedUntilItIsLetGo)
{
    BootInto("HubActOne");
    const float cockles = HotspotX("Cockles");
    WalkTo(*this, cockles - 5);
    Release();
    RunSeconds(0.5f);
    const auto holdWalk = [this](float a_Direction, float a_Seconds) {
        if (UsesPointer())
            Point({0.5f + a_Direction * 0.45f, 0.3f}, true);
        else
            Steer({a_Direction, 0});
        RunSeconds(a_Seconds);
    };
    const auto boy = [] { return The<CorvelCharacter>().GetTransform().Position().x; };

    holdWalk(1, 4);
    // A keyboard that repeats soon, every frame here, still holds the key: its repeats are no letting go.
    for (int repeat = 0; repeat < 60 && m_Device == test::Device::Keyboard; ++repeat) {
        RepeatKey(Key::Right);
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_NEAR(boy(), cockles, 2.5f) << "stopped at the card";
    EXPECT_TRUE(CanUse("Enter Cockles"));
    Release();
    holdWalk(1, 2);
    EXPECT_GT(boy(), cockles + 2) << "walked on";
    Release();
    holdWalk(-1, 3);
    EXPECT_LT(boy(), cockles - 2) << "walked back over it";
    Release();
}

// The whole card that the player sees takes a click or a touch, out to its edges and corners, and not only its middle.
TEST_P(HubsTest, APastimesCardOpensItAtItsEdgesAsAtItsMiddle)
{
    if (!UsesPointer())
        GTEST_SKIP() << "Keys and pads choose the card, not a place on it.";
    BootInto("HubActOne");
    WalkTo(*this, HotspotX("Cockles"));
    for (const Vector2 onCard : {Vector2{0.04f, 0.5f}, {0.96f, 0.5f}, {0.5f, 0.05f}, {0.5f, 0.95f}, {0.08f, 0.1f}}) {
        ASSERT_TRUE(RunUntil([] { return CanUse("Enter Cockles"); }, 3));
        RunSeconds(0.5f);
        const Rect card = FindControl("Enter Cockles")->GetRectTransform().ScreenRect();
        const Vector2 point = card.Min() + Scale(card.Size(), onCard);
        m_Device == Device::Mouse ? Click(point) : Tap(point);
        EXPECT_TRUE(Reaches("Cockles", 4)) << "at " << onCard.x << ", " << onCard.y << " of the card";
        if (SceneManager::ActiveScene().Name() == "Cockles") {
            PressKey(Key::Escape);
            ASSERT_TRUE(Reaches("HubActOne"));
        }
    }
}

/// The pastime whose picture the tag at one edge shows, once it is fully shown; empty while it is away.
std::string ShownAtEdge(const char* a_Side)
{
    SceneObject& tag = *SceneManager::FindObject(a_Side);
    if (tag.RequireComponent<CanvasGroup>().Alpha() < 0.99f)
        return {};
    const auto& shown = tag.GetTransform().Find("Face")->Find("Picture")->GetObject().RequireComponent<Image>();
    for (const MiniGameHotSpot* hotspot : SceneManager::FindComponents<MiniGameHotSpot>()) {
        const std::string scene = hotspot->m_MiniGameSetupInfo->SceneName();
        for (const Image* image : SceneManager::FindObject("Enter " + scene)->GetComponentsInChildren<Image>(true)) {
            if (image->GetSprite() && image->GetSprite() == shown.GetSprite())
                return scene;
        }
    }
    return "?";
}

TEST_P(KeyboardHubsTest, APastimeOutOfViewShowsAtTheEdgeOnItsSideUntilItIsPlayed)
{
    BootInto("HubActOne");
    RunSeconds(1);
    EXPECT_EQ(ShownAtEdge("Ahead"), "Cockles") << "The first pastime is beyond the edge where the walk starts.";
    EXPECT_EQ(ShownAtEdge("Behind"), "");

    WalkTo(*this, HotspotX("Cockles") + 10);
    RunSeconds(1);
    EXPECT_EQ(ShownAtEdge("Ahead"), "Drawing");
    EXPECT_EQ(ShownAtEdge("Behind"), "Cockles");

    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Cockles"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("HubActOne"));
    WalkTo(*this, HotspotX("Cockles") + 10);
    RunSeconds(1);
    EXPECT_EQ(ShownAtEdge("Ahead"), "Drawing");
    EXPECT_EQ(ShownAtEdge("Behind"), "") << "What has been played is not called back to.";
}

TEST_P(KeyboardHubsTest, TheTumbleDoesNotClaimTheToboggansPlay)
{
    // Both are the dunes in the save, which cannot tell them apart.
    BootInto("HubActTwo");
    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Dunes"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("HubActTwo"));
    const std::string played = Localization::Translate("hub.hint.again");
    ASSERT_NO_FATAL_FAILURE(WalkToHotspot(*this, "Dunes"));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsTextShown(played));
    ASSERT_NO_FATAL_FAILURE(WalkToHotspot(*this, "DunesRoll"));
    RunSeconds(0.3f);
    EXPECT_TRUE(CanUse("Enter DunesRoll"));
    EXPECT_FALSE(IsTextShown(played));
    WalkTo(*this, HotspotX("DunesRoll") + 12);
    RunSeconds(1);
    EXPECT_NE(ShownAtEdge("Behind"), "DunesRoll") << "nor is it called back to as if it had not been played";
}

// The save cannot tell whether the tumble has been played: until it has been since the game was started, a held walk
// stops at it, and afterwards its card says that it has been played.
TEST_P(KeyboardHubsTest, AHeldWalkStopsAtTheTumbleUntilItHasBeenPlayed)
{
    BootInto("HubActTwo");
    const float tumble = HotspotX("DunesRoll");
    const auto boy = [] { return The<CorvelCharacter>().GetTransform().Position().x; };
    const auto holdWalkFrom = [&](float a_X) {
        WalkTo(*this, a_X);
        Release();
        RunSeconds(0.5f);
        Steer({1, 0});
        RunSeconds(5);
        Release();
    };
    holdWalkFrom(tumble - 6);
    EXPECT_NEAR(boy(), tumble, 2.5f) << "stopped at the card";
    ASSERT_TRUE(CanUse("Enter DunesRoll"));
    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "DunesRoll"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("HubActTwo"));
    holdWalkFrom(tumble - 6);
    EXPECT_GT(boy(), tumble + 3) << "played, it lets him walk on";
    WalkTo(*this, tumble);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsTextShown(Localization::Translate("hub.hint.again"))) << "and its card says so";
}

// Where the story says that the wind went round, a storm stands up over the sea, and it is still there for a boy who
// has gone back from there to a pastime and come out of it again.
TEST_P(KeyboardHubsTest, TheStormThatTheNoonsWordsBringStaysForTheRestOfTheWay)
{
    BootInto("HubActTwo");
    const auto isStormy = [] {
        const SceneObject* storm = SceneManager::FindObject("Storm Front");
        return storm && storm->IsActiveInHierarchy();
    };
    // The band of sky over the sea between the words and the hills: blue or pale with haze in fair weather, the bank's
    // darker grey in foul.
    const auto stormShare = [this] {
        const auto picture = DrawPicture(*this);
        int grey = 0, all = 0;
        for (float y = 0.48f; y < 0.6f; y += 0.02f)
            for (float x = 0.02f; x < 1; x += 0.02f, ++all)
                if (const Color seen = PixelAt(*picture, {x, y}); seen.b - seen.r < 0.2f && Brightness(seen) < 0.78f)
                    ++grey;
        return float(grey) / all;
    };
    // And the sky above the words, blue in fair weather, greys with it.
    const auto blueness = [this] { return Coldness(*DrawPicture(*this), 0.85f, 0.9f); };
    const float sanctuary = HotspotX("Sanctuary");
    WalkTo(*this, sanctuary + 2);
    EXPECT_FALSE(isStormy());
    while (!IsTextShown(Localization::Translate("common.continue")) &&
           The<CorvelCharacter>().GetTransform().Position().x < 56) {
        Steer({1, 0});
        RunFrames(6);
    }
    Release();
    ASSERT_TRUE(IsTextShown(Localization::Translate("story.noon.6")));
    RunSeconds(1);
    EXPECT_TRUE(isStormy());
    EXPECT_GT(stormShare(), 0.75f) << "the words' view shows the storm";
    // It stands there for as long as he reads, however long the game has run.
    Time::SetScale(30);
    RunSeconds(12);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_GT(stormShare(), 0.75f) << "after six minutes more";
    const float stormy = blueness();
    // The one state set by hand: the same view with the bank taken away shows that the count tells storm from sky.
    SceneObject* storm = SceneManager::FindObject("Storm Front");
    ASSERT_TRUE(storm);
    storm->SetActive(false);
    EXPECT_LT(stormShare(), 0.1f) << "without it the band is clear";
    EXPECT_GT(blueness(), stormy + 0.1f) << "and the sky above is blue";
    storm->SetActive(true);
    WalkTo(*this, 56);
    ASSERT_NO_FATAL_FAILURE(EnterHotspot(*this, "Sanctuary"));
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("HubActTwo"));
    RunSeconds(0.5f);
    EXPECT_LT(The<CorvelCharacter>().GetTransform().Position().x, 51) << "this case needs the words ahead of him";
    EXPECT_TRUE(isStormy());
    EXPECT_LT(blueness(), stormy + 0.05f) << "under a grey sky";
}

TEST_P(KeyboardHubsTest, TheMarkersLeaveTheStorysShotsToIt)
{
    BootInto("HubActOne");
    const auto markersShown = [] {
        float most = 0;
        for (SceneObject* root : SceneManager::ActiveScene().RootObjects()) {
            if (root->Name() == "Marker")
                most = std::max(most, root->RequireComponent<CanvasGroup>().Alpha());
        }
        return most;
    };
    // The story opens where the boy starts, before a step is taken.
    ASSERT_TRUE(RunUntil([] { return IsTextShown("Corvel was always up before the sun."); }, 3));
    RunSeconds(1.5f);
    EXPECT_EQ(markersShown(), 0);
    ASSERT_TRUE(DismissStory(*this));
    RunSeconds(2);
    EXPECT_EQ(markersShown(), 1);
}

/// How much of it shows, by every group that holds it.
float ShownAlpha(const SceneObject& a_Object)
{
    float alpha = a_Object.IsActiveInHierarchy() ? 1 : 0;
    for (const Transform* at = &a_Object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetObject().GetComponent<CanvasGroup>())
            alpha *= group->Alpha();
    }
    return alpha;
}

// Walking the beach, a pastime's marker is never seen cut in half by the edge of the view, nor under a tag at the
// edge, in a wide window or a narrow one.
TEST_P(KeyboardHubsTest, AMarkerIsNeverSeenCutByTheEdgeNorUnderATagThere)
{
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(720, 1280)}) {
        std::tie(m_Options.width, m_Options.height) = std::pair(width, height);
        BootInto("HubActTwo");
        int seen = 0;
        const float end = HotspotX("HubSailors") - 2;
        for (float x = The<CorvelCharacter>().GetTransform().Position().x + 0.75f; x < end; x += 0.75f) {
            test::WalkTo(*this, x);
            RunFrames(3);
            for (const Canvas* canvas : SceneManager::FindComponents<Canvas>()) {
                if (canvas->GetObject().Name() != "Marker")
                    continue;
                SceneObject& marker = canvas->GetTransform().Find("Tag")->GetObject();
                if (ShownAlpha(marker) < 0.1f)
                    continue;
                ++seen;
                const Rect onScreen = RectTransform::Of(marker).ScreenRect();
                SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << x);
                EXPECT_GE(onScreen.x, 0) << "cut by the left edge";
                EXPECT_LE(onScreen.x + onScreen.width, float(width)) << "cut by the right edge";
                for (const char* side : {"Ahead", "Behind"}) {
                    SceneObject& tag = *SceneManager::FindObject(side);
                    if (ShownAlpha(tag) > 0.1f) {
                        EXPECT_FALSE(onScreen.Overlaps(RectTransform::Of(tag).ScreenRect()))
                            << "under the tag " << side;
                    }
                }
            }
        }
        EXPECT_GT(seen, 20);
    }
}

// "Tonight he did not look": by the wreck he stands in profile with his face on the way ahead, not on the wreck.
TEST_P(KeyboardHubsTest, ByTheWreckTheBoyLooksOnAndNotAtIt)
{
    BootInto("HubSailors");
    test::WalkTo(*this, -8);
    ASSERT_TRUE(RunUntil(
        [this] {
            Steer({1, 0});
            return test::IsTextShown("did not look");
        },
        20));
    Release();
    RunSeconds(2);
    const Transform& boy = The<CorvelCharacter>().GetTransform();
    const Vector3 onward = Camera::Main()->GetTransform().Right().WithY(0).Normalised();
    EXPECT_GT(Dot(boy.Forward().WithY(0).Normalised(), onward), 0.8f);
}

TEST_P(KeyboardHubsTest, ContinuingKeepsThePlaceAndANewGameDoesNot)
{
    Boot();
    StartNewGame();
    const float start = PlaceOf<CorvelCharacter>().x;
    WalkTo(*this, start + 3);
    for (const auto& [button, walked] : {std::pair{"Continue", 3.4f}, {"New game", 0.0f}}) {
        RunSeconds(1);
        PressKey(Key::Escape);
        PressKey(Key::Escape); // An impatient second press is no error.
        ASSERT_TRUE(Reaches("Title"));
        Use(button);
        ASSERT_TRUE(Reaches("HubActOne"));
        EXPECT_NEAR(PlaceOf<CorvelCharacter>().x, start + walked, 0.5f) << button;
    }
}

TEST_P(KeyboardHubsTest, TheHubCanBeWalkedAtAnyFrameRate)
{
    for (const float rate : {20.0f, 144.0f}) {
        m_FrameTime = 1 / rate;
        BootInto("HubActOne");
        ASSERT_NO_FATAL_FAILURE(WalkToHotspot(*this, "Cockles")) << rate;
        EXPECT_LT(Distance(PlaceOf<CorvelCharacter>(), PlaceOf<AI_Pelican>()), 4) << rate;
        WalkTo(*this, PlaceOf<CorvelCharacter>().x - 3);
    }
}

TEST_F(GameTest, TheSandpitTakesADent)
{
    BootInto("DevSand");
    Point({0.5f, 0.35f}, true);
    RunFrames(5);
    EXPECT_LT(std::ranges::min(The<DeformableMesh>().GetVertexPositions(), {}, &Vector3::y).y, -1);
}

// As the camera glides to a passage's shot the words gather where they will stand once it is there: were they left in
// the shot's place, they would be seen to slide and swell into it.
TEST_P(KeyboardHubsTest, APassagesWordsKeepTheirPlaceInTheViewAsTheCameraGlidesToItsShot)
{
    BootInto("HubActOne");
    ASSERT_TRUE(RunUntil([] { return IsTextShown("Corvel was always up before the sun."); }, 3));
    RunSeconds(2);
    ASSERT_TRUE(DismissStory(*this));
    RunSeconds(2);
    const CameraBrain& brain = *Camera::Main()->GetComponent<CameraBrain>();
    ASSERT_FALSE(brain.IsBlending() || SceneManager::FindObject("Words")) << "the first passage is gone";
    const SceneObject* words = nullptr;
    Steer({1, 0});
    ASSERT_TRUE(RunUntil([&] { return brain.IsBlending() && (words = SceneManager::FindObject("Words")); }, 20));
    Release();
    std::vector<Vector2> seen;
    while (brain.IsBlending()) {
        seen.push_back(Camera::Main()->WorldToViewportPoint(words->GetTransform().Position()).XY());
        RunFrames();
    }
    RunFrames();
    const Vector2 settled = Camera::Main()->WorldToViewportPoint(words->GetTransform().Position()).XY();
    ASSERT_GT(seen.size(), 30u) << "a glide of a second or so";
    for (const Vector2 place : seen)
        EXPECT_LT(Distance(place, settled), 0.02f) << place.x << ", " << place.y;
}

// At the lowest quality the effects that cost are switched off, but a view's own light is kept: it is what tells the
// winter and the hour before sunrise from the spring morning that the story ends in.
TEST_P(KeyboardHubsTest, TheEndingsWinterAndItsHourBeforeSunriseLookSoAtTheLowestQuality)
{
    // A machine that cannot keep up: the adaptation steps down to the lowest level, and stays there.
    Boot();
    auto& adaption = *SceneManager::FindComponent<QNT::QualityAdaption>();
    adaption.LowerFPSThreshold = 1000;
    ASSERT_TRUE(RunUntil([&] { return adaption.m_finishedTesting; }, 30));
    ASSERT_EQ(QualitySettings::CurrentIndex(), 0);
    Spawn<MinigameOriginInfo>();
    SceneTransitions::TransitionManager::Push("Ending");
    ASSERT_TRUE(Reaches("Ending"));
    const auto coldness = [this] { return Coldness(*DrawPicture(*this), 0.15f, 0.85f); };
    std::map<std::string, float> seen;
    for (int look = 0; look < 200 && seen.size() < 3; ++look) {
        for (const char* words : {"All winter", "before the sun", "One morning in spring"}) {
            if (!seen.contains(words) && IsTextShown(words) && IsTextShown(Localization::Translate("common.continue")))
                seen[words] = coldness();
        }
        DismissStory(*this);
        RunSeconds(0.25f);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_GT(seen["All winter"], seen["One morning in spring"] + 0.05f);
    EXPECT_GT(seen["before the sun"], seen["One morning in spring"] + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Alone, KeyboardHubsTest, testing::Values(Device::Keyboard), testing::PrintToStringParamName());

using PlacesFromRemember = GameTest;

// The way back from a place that the remember screen opened leads to the remember screen; the menu's button that names
// the title screen still leads to the title's first screen.
TEST_F(PlacesFromRemember, TheMenusTitleButtonLeadsToTheTitlesFirstScreen)
{
    Start();
    QNT::LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_HUBS_STATE, int(HubFlags::ActOne | HubFlags::ActTwo));
    SaveSystem::SetRememberUnlocked(true);
    Boot();
    Use("Remember");
    Use("HubActTwo");
    ASSERT_TRUE(Reaches("HubActTwo"));
    ASSERT_TRUE(ReadOnToTheMenuButton(*this));
    Use("Menu");
    ASSERT_TRUE(RunUntil(
        [] { return CanUse("Title") && !SceneTransitions::TransitionManager::IsCurrentlyLoadingScene(); }, 10));
    Use("Title");
    ASSERT_TRUE(Reaches("Title"));
    EXPECT_TRUE(RunUntil([] { return CanUse("New game"); }, 5));
}

} // namespace
