/*
 * Plays the cockles and drawing minigames by input and checks what a player would notice:
 * counters, texts, achievements, the tag that shows the way and the picture in the hub. Most tests
 * boot straight into a scene, let the sand player's helpers dig or draw, and read the result from
 * the scene's components. What must lie where is compared in the view, 0..1 on both axes, after
 * projection through the main camera. Suites differ in their devices, since some rules concern
 * only pointers and others only keys or sticks.
 */
#include "content/scenes/minigames/drawing/grooves.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/cockles/cockles_hand.h"
#include "game/minigames/cockles/cockles_spawner.h"
#include "game/minigames/drawing/drawing_beach.h"
#include "game/minigames/drawing/drawing_camera.h"
#include "game/minigames/drawing/drawing_line.h"
#include "game/minigames/drawing/sand_drawing_hub_texture.h"
#include "game/shell/menus/main_menu_manager.h"
#include "game/shell/progress/save_system.h"
#include "tests/play/players/hub_player.h"
#include "tests/play/players/sand_player.h"
#include "tests/support/pictures.h"
#include "tests/support/virtual_input.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

bool HasGrooveAt(const Texture& a_Drawing, Vector2 a_Place)
{
    const Rect area = content::DRAWING_AREA;
    // Maps the drawing area onto the whole picture: its left edge becomes 0 and its right edge 1.
    // A red value under 0.8 counts as a groove, darker than untouched sand.
    return PixelAt(a_Drawing, {(a_Place.x - area.x) / area.width, (a_Place.y - area.y) / area.height}).r < 0.8f;
}

class SandGames : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(Devices, SandGames, DeviceTest::AllDevices());

using CocklesFromTheSelect = GameTest;

TEST_F(CocklesFromTheSelect, TheLastCockleOffersTheWayBackToTheMenuOverTheShore)
{
    Start();
    // Progress is written between `Start` and `Boot`, so that the title finds it already there.
    QNT::LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_HUBS_STATE, int(HubFlags::ActOne));
    QNT::LocalPlayerPrefs::SetInt(SaveSystem::UNLOCKED_MINIGAMES_STATE, int(MinigameFlags::Cockles));
    SaveSystem::SetRememberUnlocked(true);
    Boot();
    Use("New game");
    ASSERT_TRUE(Reaches("HubActOne"));
    ASSERT_TRUE(ReadOnToTheMenuButton(*this));
    Use("Menu");
    ASSERT_TRUE(RunUntil([] { return CanUse("Minigames"); }, 10));
    Use("Minigames");
    ASSERT_TRUE(RunUntil([] { return CanUse("Cockles"); }, 10));
    Use("Cockles");
    ASSERT_TRUE(Reaches("Cockles"));
    // Asks for every cockle of the bed, since the way back is offered with the last one.
    CollectCockles(*this, The<CocklesHand>().m_Spawner->TotalCockles());
    // The spaces around the slash are no-break spaces, and the text must match them exactly.
    EXPECT_TRUE(IsTextShown("Back to the menu · Space\u00A0/\u00A0A"));
    Use("Home");
    // Entered from the minigame select, the game goes back to the hub and not to the title.
    ASSERT_TRUE(Reaches("HubActOne"));
    EXPECT_TRUE(RunUntil([] { return MainMenuManager::MenuIsActive(); }, 3)) << "it leads back to the menu";
}

TEST_P(SandGames, TheTwentiethCockleMakesADiggerAndEveryOneCanBeReached)
{
    BootInto("Cockles");
    const auto& hand = The<CocklesHand>();
    const int total = hand.m_Spawner->TotalCockles();
    ASSERT_GE(total, CocklesHand::COCKLES_FOR_ACHIEVEMENT) << "The badge must be within reach.";
    // Stops one short, so that `PlayCockles`, which counts up to a total, digs exactly the
    // twentieth and the badge can be tied to it.
    CollectCockles(*this, 19);
    EXPECT_FALSE(HasEarned(AchievementID::DIGGER));
    EXPECT_FALSE(IsTextShown("That was the last one. Cockles for breakfast, everybody!"));
    PlayCockles(*this);
    EXPECT_TRUE(HasEarned(AchievementID::DIGGER));
    EXPECT_EQ(hand.m_Counter->GetText(), "20");

    // Collects whatever is left. A cockle that could not be reached would fail inside
    // `CollectCockles`, which is how each one is proved reachable.
    CollectCockles(*this, total);
    EXPECT_TRUE(IsTextShown("That was the last one. Cockles for breakfast, everybody!"));

    // The end names its way on, and the key or tap that played the game takes it.
    EXPECT_TRUE(IsTextShown("Back to the menu")) << "this game was entered from the title";
    if (UsesPointer()) {
        Use("Home");
    } else {
        // The press of the action must not come before the way on is open, or it would be just
        // another dig.
        ASSERT_TRUE(RunUntil([] { return CanUse("Home"); }, 3));
        HoldAction(true);
        RunFrames();
        Release();
    }
    EXPECT_TRUE(Reaches("Title"));
}

class SticksInCockles : public DeviceTest {};
// Pointers are left out, as they dig where they press and not where a hand is.
INSTANTIATE_TEST_SUITE_P(Devices, SticksInCockles, ::testing::Values(Device::Keyboard, Device::Pad));

// A player with keys sees only the drawn hand, so the hand is steered by how it looks on the screen.
TEST_P(SticksInCockles, TheSandUnderTheDrawnHandIsTheSandThatIsDug)
{
    BootInto("Cockles");
    // The renderer of the drawn model, not the transform of `CocklesHand` that `SteerTo` follows:
    // the two could lie apart on the screen, and that is what this test would catch.
    auto& palm =
        SceneManager::FindObject("Hand")->GetTransform().Find("Model")->GetObject().RequireComponent<Renderer>();
    const auto& hand = The<CocklesHand>();
    const auto& hole = *SceneManager::FindComponents<CocklesCollectible>().front();
    const auto inView = [](Vector3 a_Place) { return Camera::Main()->WorldToViewportPoint(a_Place).XY(); };
    const auto steer = [&] {
        const Vector2 way = inView(hole.GetTransform().Position()) - inView(palm.WorldBounds().Centre());
        // A tolerance in shares of the view: 0.008 is less than three pixels on a width of 320. Up
        // and right in the view are taken as up and right on the stick.
        const auto push = [](float a_Offset) { return std::abs(a_Offset) > 0.008f ? Sign(a_Offset) : 0; };
        Steer({push(way.x), push(way.y)});
        return push(way.x) == 0 && push(way.y) == 0;
    };
    ASSERT_TRUE(RunUntil(steer, 15));
    Release();

    // All digs fall on the same place, so the count reaches 1 only if the hole under the drawn
    // hand took every one of them.
    for (int dig = 0; dig < CocklesCollectible::MAX_INTERACTIONS; ++dig) {
        HoldAction(true);
        RunFrames();
        Release();
    }
    EXPECT_EQ(hole.InteractionStep(), CocklesCollectible::MAX_INTERACTIONS);
    EXPECT_EQ(hand.NumCocklesCollected(), 1);
    EXPECT_TRUE(IsTextShown("1"));
}

// Desktops let a keyboard repeat a held key after 100 ms, sooner than a hand taps twice.
struct KeysInCockles : GameTest {
    KeysInCockles() { m_Device = Device::Keyboard; }
};

TEST_F(KeysInCockles, AHeldKeyDigsOnceHoweverSoonTheKeyboardRepeatsWhileQuickTapsEachDig)
{
    BootInto("Cockles");
    const auto& hole = *SceneManager::FindComponents<CocklesCollectible>().front();
    // No digs, just the hand brought over the hole.
    DigAt(*this, hole, 0);

    SetKey(Key::Space, true);
    RunSeconds(0.1f);
    // The repeats begin after a tenth of a second and go on for sixty frames, with no release in
    // between.
    for (int repeat = 0; repeat < 30; ++repeat) {
        RepeatKey(Key::Space);
        RunFrames(2);
    }
    EXPECT_EQ(hole.InteractionStep(), 0) << "a held key is no stream of taps";
    SetKey(Key::Space, false);
    RunFrames(2);
    // The step was still 0 while the key was down and is 1 once it is up, so a dig is counted with
    // the release.
    EXPECT_EQ(hole.InteractionStep(), 1);

    SetKey(Key::Space, true);
    TapAgainAtOnce(Key::Space);
    TapAgainAtOnce(Key::Space);
    SetKey(Key::Space, false);
    RunFrames(8);
    // One from the long press and three from the quick ones: the first press and two more taps.
    EXPECT_EQ(hole.InteractionStep(), 4) << "each quick tap digs";
}

// Twenty cockles are many to look for: while none that is left is in view, a tag at the edge shows the way to the
// nearest.
TEST_F(KeysInCockles, WhileNoCockleThatIsLeftIsInViewATagAtTheEdgePointsToTheNearest)
{
    BootInto("Cockles");
    const auto& hand = The<CocklesHand>();
    const auto& tag = SceneManager::FindObject("Last few")->RequireComponent<CanvasGroup>();
    RunSeconds(0.5f);
    EXPECT_EQ(tag.Alpha(), 0) << "the bed begins with cockles in view";
    PressKey(Key::H);
    RunSeconds(1);
    EXPECT_EQ(tag.Alpha(), 0) << "nor does it come while the help covers them";
    PressKey(Key::H);
    RunSeconds(0.5f);
    // Leaves three of twenty; the check of `left` below fails if the bed ever holds another
    // number.
    CollectCockles(*this, 17);

    std::vector<Vector3> left;
    for (const CocklesCollectible* spot : SceneManager::FindComponents<CocklesCollectible>()) {
        if (spot->InteractionStep() < CocklesCollectible::MAX_INTERACTIONS)
            left.push_back(spot->GetTransform().Position());
    }
    ASSERT_EQ(left.size(), 3u);

    // To the corner of the bed farthest from all three.
    Vector2 corner;
    float farthest = 0;
    // For each corner the distance to its nearest cockle counts, and the corner where that is
    // greatest wins. With 2, 5, 3 and 1 the second is taken.
    for (const Vector2 candidate : {Vector2{-4, -3}, {4, -3}, {-4, 3}, {4, 3}}) {
        float nearest = INFINITY;
        for (const Vector3 place : left)
            nearest = std::min(nearest, Distance(candidate, place.XZ()));
        if (nearest > farthest) {
            farthest = nearest;
            corner = candidate;
        }
    }
    SteerTo(*this, hand.GetTransform(), corner, 0.3f);
    Release();
    RunSeconds(0.5f);

    const Camera& camera = *Camera::Main();
    Vector2 way{0, 0};
    float nearest = INFINITY;
    bool isAnyInView = false;
    for (const Vector3 place : left) {
        // Cockles outside the view still project to a point, beyond 0..1. One seen at (1.5, 0.5)
        // gives a way of (1, 0), to the right.
        const Vector2 seen = camera.WorldToViewportPoint(place).XY();
        isAnyInView = isAnyInView || Rect{0, 0, 1, 1}.Contains(seen);
        if (Distance(seen, {0.5f, 0.5f}) < nearest) {
            nearest = Distance(seen, {0.5f, 0.5f});
            way = seen - Vector2{0.5f, 0.5f};
        }
    }
    ASSERT_FALSE(isAnyInView) << "this case needs the last few out of view";
    EXPECT_GT(tag.Alpha(), 0.9f);
    // The tag's rectangle is in pixels and must be brought into the view before it can be compared
    // with `way`.
    const Vector2 at = camera.ScreenToViewportPoint(RectTransform::Of(tag.GetObject()).ScreenRect().Centre());
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.95 allows
    // about 18 degrees.
    EXPECT_GT(Dot((at - Vector2{0.5f, 0.5f}).Normalised(), way.Normalised()), 0.95f) << "towards the nearest";
    // The pointer beside the shell, and the arrow on it, point that way too.
    SceneObject& arrow = tag.GetObject().GetTransform().Find("Arrow")->GetObject();
    const Vector2 pointer = RectTransform::Of(arrow).ScreenRect().Centre();
    // Directions on the screen are measured in pixels, and shares of the view are stretched by its
    // shape: on 320 by 180, a way of (1, 1) rises at 29 degrees and not 45.
    const Vector2 onScreen = Scale(way, Screen::Size()).Normalised();
    EXPECT_GT(Dot((pointer - RectTransform::Of(tag.GetObject()).ScreenRect().Centre()).Normalised(), onScreen), 0.95f);
    // The first column of the matrix is where the icon's own x axis points, which is the direction
    // its tip is drawn in.
    const Vector2 tip = arrow.GetTransform().Find("Icon")->LocalToWorld().columns[0].XYZ().XY().Normalised();
    EXPECT_GT(Dot(tip, onScreen), 0.95f) << "the arrow points where its pointer is";

    // A press on the tag takes the view there: the nearest lies in the middle of it, and the tag goes.
    const Vector3 nearestLeft = *std::ranges::min_element(left, {}, [&](Vector3 a_Place) {
        return Distance(camera.WorldToViewportPoint(a_Place).XY(), {0.5f, 0.5f});
    });
    Click(CentreOf("Last few"));
    RunSeconds(0.5f);
    EXPECT_LT(Distance(camera.WorldToViewportPoint(nearestLeft).XY(), {0.5f, 0.5f}), 0.1f);
    EXPECT_LT(tag.Alpha(), 0.5f);

    // Three cockles are left, so there is a nearest one to dereference. No digs: it must stay in
    // view and uncollected.
    DigAt(*this, *NearestCockle(hand.GetTransform().Position()), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(tag.Alpha(), 0) << "not while one is in view";

    // Nor while one shows at the screen's edge, clear of its corners: the tag would sit beside it.
    SteerTo(*this, hand.GetTransform(), corner, 0.3f);
    Release();
    RunSeconds(0.5f);
    ASSERT_GT(tag.Alpha(), 0.9f);
    const Vector3 target = *std::ranges::min_element(left, {}, [&](Vector3 a_Place) {
        return Distance(camera.WorldToViewportPoint(a_Place).XY(), {0.5f, 0.5f});
    });
    const auto seen = [&] { return camera.WorldToViewportPoint(target).XY() - Vector2{0.5f, 0.5f}; };
    // Runs until the target is within 0.47 of the middle across and 0.45 up or down. At (0.6, 0.2)
    // the larger ratio is 1.28 and it goes on; at (0.46, 0.2) it is 0.98 and it stops. At most 600
    // frames.
    for (int frame = 0; frame < 600 && std::max(std::abs(seen().x) / 0.47f, std::abs(seen().y) / 0.45f) > 1; ++frame) {
        const Vector2 away = seen();
        // An axis is pushed only while the target is more than 0.3 off on it, so it comes in near
        // the edge and not in the middle.
        Steer({std::abs(away.x) > 0.3f ? Sign(away.x) : 0, std::abs(away.y) > 0.3f ? Sign(away.y) : 0});
        RunFrames();
    }
    Release();
    RunSeconds(0.6f);
    const Vector2 atEdge = seen();
    // The view may still move after the stick is let go, so the place is measured again once it
    // rests.
    ASSERT_GT(std::max(std::abs(atEdge.x), std::abs(atEdge.y)), 0.4f) << "this case needs it near the edge";
    // Rules out the lower left corner, and both upper ones, where the screen's own controls would
    // decide the outcome.
    ASSERT_FALSE((atEdge.x < -0.34f && atEdge.y < -0.38f) || (std::abs(atEdge.x) > 0.43f && atEdge.y > 0.38f))
        << "and clear of the tally and the buttons";
    EXPECT_EQ(tag.Alpha(), 0) << "at " << atEdge.x << ", " << atEdge.y;
}

// Where the frame's lower left corner would put the tag on the tally, it and its arrow stand above it instead.
TEST_F(KeysInCockles, TheWayTagAndItsArrowStandClearOfTheTallyWhicheverWayTheyPoint)
{
    BootInto("Cockles");
    // Leaves a single cockle, so the tag can point to no other and the test may move it about
    // freely.
    CollectCockles(*this, The<CocklesHand>().m_Spawner->TotalCockles() - 1);
    CocklesCollectible* last = nullptr;
    for (CocklesCollectible* spot : SceneManager::FindComponents<CocklesCollectible>()) {
        if (spot->InteractionStep() < CocklesCollectible::MAX_INTERACTIONS)
            last = spot;
    }
    ASSERT_NE(last, nullptr);
    const auto& tag = SceneManager::FindObject("Last few")->RequireComponent<CanvasGroup>();
    const RectTransform& arrow = RectTransform::Of(tag.GetTransform().Find("Arrow")->GetObject());
    const Rect tally = RectTransform::Of(*SceneManager::FindObject("Tally")).ScreenRect();
    const Camera& camera = *Camera::Main();
    // Twenty-four directions, 15 degrees apart, all the way round.
    for (float turn = 0; turn < 360; turn += 15) {
        // The last cockle, far out that way over the sand from the middle of the view.
        const Ray middle = camera.ViewportPointToRay({0.5f, 0.5f});
        const float height = last->GetTransform().Position().y;
        // Follows the ray through the middle of the view down to the cockle's height. From a
        // height of 10, with the ray falling 0.5 per unit, the sand at 0 is met after 20 units.
        const Vector3 onSand = middle.PointAt((height - middle.origin.y) / middle.direction.y);
        last->GetTransform().SetPosition(onSand +
                                         Vector3{std::cos(turn * DEG_TO_RAD), 0, std::sin(turn * DEG_TO_RAD)} * 14);
        // Gives the tag time to follow before its place is read; both rectangles are asked for
        // again on each turn.
        RunSeconds(0.5f);
        ASSERT_GT(tag.Alpha(), 0.9f) << "at " << turn;
        EXPECT_FALSE(RectTransform::Of(tag.GetObject()).ScreenRect().Overlaps(tally)) << "the tag, at " << turn;
        EXPECT_FALSE(arrow.ScreenRect().Overlaps(tally)) << "its arrow, at " << turn;
    }
}

/// Presses the mouse or a finger on help's button and lets go elsewhere, moving a little at a time, as a hand that
/// changes its mind would.
void DragOffHelp(GameTest& a_Test, Vector2 a_To)
{
    ASSERT_TRUE(a_Test.RunUntil([] { return CanUse("Help"); }, 3));
    const Vector2 corner = CentreOf("Help");
    // `CentreOf` answers in pixels, while `Point` takes shares of the view.
    const Vector2 from{corner.x / Screen::Size().x, corner.y / Screen::Size().y};
    a_Test.Point(from, true);
    a_Test.RunSeconds(0.2f);
    for (float along = 0.1f; along <= 1; along += 0.1f) {
        a_Test.Point(Lerp(from, a_To, along), true);
        // Spread over about half a second, so that a pan would have time to begin and show.
        a_Test.RunSeconds(0.05f);
    }
    a_Test.RunSeconds(0.3f);
    a_Test.Point(a_To, false);
    a_Test.RunSeconds(0.5f);
}

class PressesOnControls : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(Devices, PressesOnControls, ::testing::Values(Device::Mouse, Device::Touch));

// A press that came down on one of the screen's buttons belongs to the button, wherever it goes and lifts.
TEST_P(PressesOnControls, APressFromHelpsButtonPansAndDigsNothing)
{
    BootInto("Cockles");
    RunSeconds(1);
    const auto holes = SceneManager::FindComponents<CocklesCollectible>();
    const auto inView = [](const CocklesCollectible* a_Hole) {
        return Camera::Main()->WorldToViewportPoint(a_Hole->GetTransform().Position()).XY();
    };
    // Within 0.3 of the middle, so that the hole is clear of the buttons at the edges and a press
    // there meets the sand.
    const auto seen = std::ranges::find_if(holes, [&](const CocklesCollectible* a_Hole) {
        return Distance(inView(a_Hole), {0.5f, 0.5f}) < 0.3f;
    });
    // The iterator is dereferenced next, which needs a hole to have been found.
    ASSERT_NE(seen, holes.end());
    const CocklesCollectible& hole = **seen;
    // Kept as a value, so that the camera's place after the drag can be compared with it exactly.
    const Vector3 view = Camera::Main()->GetTransform().Position();

    // Lifts right over a hole, where a press that counted for the sand would dig.
    DragOffHelp(*this, inView(&hole));
    EXPECT_FALSE(IsTextShown("Cockles")) << "help opens only where the press lifts on its button";
    EXPECT_EQ(Camera::Main()->GetTransform().Position(), view) << "the press pans nothing";
    EXPECT_EQ(hole.InteractionStep(), 0);

    // The counterpart: the same place does dig when the press begins there, so the check above did
    // not pass just because the hole was out of reach.
    Point(inView(&hole), true);
    RunFrames(3);
    Point(inView(&hole), false);
    RunSeconds(0.5f);
    EXPECT_EQ(hole.InteractionStep(), 1) << "a press that begins on the sand digs";
}

class PointersInDrawing : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(Devices, PointersInDrawing, ::testing::Values(Device::Mouse, Device::Touch));

// A hand that goes for help presses its button, and help hears no release of that press: neither may leave a line
// from the corner, nor join the next stroke to it.
TEST_P(PointersInDrawing, GoingForHelpAndTappingItAwayDrawNothing)
{
    BootInto("Drawing");
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([] { return CanUse("Help"); }, 3));
    const Vector2 corner = CentreOf("Help");
    const Vector2 help{corner.x / Screen::Size().x, corner.y / Screen::Size().y};
    // Down, a short hold, up and a pause, so that the help has opened or closed before the next
    // step.
    const auto press = [&](Vector2 a_At) {
        Point(a_At, true);
        RunSeconds(0.15f);
        Point(a_At, false);
        RunSeconds(0.5f);
    };
    press(help);
    ASSERT_TRUE(IsTextShown("Sand drawing"));
    // Moves there without pressing first, so that the press that closes the help does not arrive
    // as a jump from its button.
    Point({0.78f, 0.68f}, false);
    RunSeconds(0.3f);
    press({0.78f, 0.68f});
    ASSERT_FALSE(IsTextShown("Sand drawing"));

    constexpr float ALONG = -0.5f;
    DrawStroke(*this, {{-1, ALONG}, {1, ALONG}});
    const auto lines = SceneManager::FindComponents<DrawingLine>();
    // The two presses before must have left no line of their own: the one found is the stroke just
    // drawn.
    EXPECT_EQ(lines.size(), 1u);
    for (const DrawingLine* line : lines) {
        for (const Vector3 point : line->GetComponent<LineRenderer>()->Positions()) {
            // The stroke runs from x = -1 to 1 at one z. A line joined to the button's corner
            // would have points well outside this narrow band.
            EXPECT_NEAR(point.z, ALONG, 0.2f) << "a line towards the help's corner, at x " << point.x;
            EXPECT_LT(std::abs(point.x), 1.2f);
        }
    }
}

// The drawing has no end, so a picture of a few strokes is praised; a stick carried about above the sand, and strokes
// that a wave has wiped away, are not.
TEST_P(SandGames, APictureIsPraisedButAStickCarriedAboveTheSandIsNot)
{
    BootInto("Drawing");
    RunSeconds(4); // The opening words.
    const std::string praise = "What a picture!";
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        // Travels the width of the view without a press: the pointer goes between x = 0.8 and 0.2,
        // and the stick is pushed fully to either side.
        UsesPointer() ? Point({0.5f + 0.3f * side, 0.6f}, false) : Steer({side, 0});
        RunSeconds(2.5f);
    }
    Release();
    // What a wave wipes away does not count.
    DrawStroke(*this, {{-1.1f, 0}, {1.1f, 0}});
    Do("CallWave", Key::R, PadButton::West);
    ASSERT_TRUE(RunUntil([] { return !The<DrawingBeach>().IsResetting(); }));
    // As long as the stroke that was wiped away, 2.2 units. Praise at this point would mean that
    // both had been counted.
    DrawStroke(*this, {{-1.1f, 0.5f}, {1.1f, 0.5f}});
    RunSeconds(1);
    EXPECT_FALSE(IsTextShown(praise));
    PlayDrawing(*this);
    EXPECT_TRUE(RunUntil([&] { return IsTextShown(praise); }, 2));
}

TEST_P(SandGames, TheHubShowsTheVeryPixelsThatWereDrawnAfterTheLastWave)
{
    BootInto("HubActOne");
    // Nothing has been drawn yet, so the hub has no picture to show.
    EXPECT_FALSE(SceneManager::FindComponent<SandDrawingHubTexture>());
    EnterHotspot(*this, "Drawing");
    const auto picture = The<DrawingCamera>().m_RenderTexture;
    // The first place lies left of the boat, which spans x from -1.6 to 1.6, so the boat cannot
    // cover up a groove that the wave missed. The second lies on the last leg of the boat's sail.
    constexpr Vector2 WASHED{-2.3f, 0.8f}, SAIL{0.4f, -0.1f};
    DrawStroke(*this, {WASHED - Vector2{0.5f, 0}, WASHED + Vector2{0.5f, 0}});
    // Strokes reach the picture when a frame is drawn, so it is read back after that.
    DrawFrame();
    EXPECT_TRUE(HasGrooveAt(*picture->ReadBack(), WASHED));
    Do("CallWave", Key::R, PadButton::West);
    // Makes sure that the wave has begun; otherwise the wait below would be over at once.
    ASSERT_TRUE(The<DrawingBeach>().IsResetting());
    ASSERT_TRUE(RunUntil([] { return !The<DrawingBeach>().IsResetting(); }));

    PlayDrawing(*this);
    // Read before leaving, as the standard for the hub's picture after the scene has gone.
    const auto drawn = picture->ReadBack();
    EXPECT_FALSE(HasGrooveAt(*drawn, WASHED));
    EXPECT_TRUE(HasGrooveAt(*drawn, SAIL));
    // Drawing alone does not earn it; the achievement comes on the return to the hub.
    EXPECT_FALSE(HasEarned(AchievementID::ARTIST));

    // The press on the way out must leave no mark.
    Do("Back", Key::Escape, PadButton::Back);
    // Draws once more on the way out, so that a mark left by the press would get into the picture
    // and show in the comparison below.
    DrawFrame();
    ASSERT_TRUE(Reaches("HubActOne"));
    EXPECT_TRUE(HasEarned(AchievementID::ARTIST));
    auto& display = The<SandDrawingHubTexture>().RequireComponent<Renderer>();
    // Compares every byte, so even one changed pixel fails.
    EXPECT_TRUE(std::ranges::equal(display.DrawnMaterial().MainTexture()->Bytes(), drawn->Bytes()));

    // With time standing still, only the drawing can make two pictures differ.
    Time::SetScale(0);
    RunSeconds(1);
    DrawFrame();
    const auto with = DrawPicture(*this);
    // Two pictures of the same still scene must be identical, or the difference below would prove
    // nothing.
    EXPECT_EQ(Difference(*with, *DrawPicture(*this)), 0);
    display.SetEnabled(false);
    // Hiding the display must change the picture, which shows that the drawing is really in sight
    // in the hub and not merely loaded.
    EXPECT_GT(Difference(*with, *DrawPicture(*this)), 0.0001f);
}

} // namespace
