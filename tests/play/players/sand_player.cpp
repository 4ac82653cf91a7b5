/*
 * Plays the two sand minigames through the test's input, digging for cockles and drawing strokes.
 * Targets are places on the sand: with a pointer they are projected through the main camera and
 * pressed in the view, otherwise the stick is pushed until the hand or the drawing stick has come
 * near. Collecting repeats a cycle of finding the nearest spot, bringing it within reach and
 * tapping it, and reads the hand's own count to know when to stop. The drag helper leaves the
 * pointer pressed, so whoever calls it must release.
 */
#include "tests/play/players/sand_player.h"

#include "engine/render/camera.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/cockles/cockles_hand.h"
#include "game/minigames/drawing/drawing_stick.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

// Takes the sand as the plane y = 0. The answer holds until the view next pans, so callers ask
// again instead of keeping it.
Vector2 InView(Vector2 a_Place) { return Camera::Main()->WorldToViewportPoint({a_Place.x, 0, a_Place.y}).XY(); }

/// Moves a pressed pointer in a few frames.
void Drag(GameTest& a_Test, Vector2 a_From, Vector2 a_To)
{
    constexpr int FRAMES = 6;
    // Counts 0 to 6 inclusive, so the first point presses exactly at the start and the seventh
    // lands exactly on the end.
    for (int frame = 0; frame <= FRAMES; ++frame) {
        a_Test.Point(Lerp(a_From, a_To, float(frame) / FRAMES), true);
        a_Test.RunFrames();
    }
}

/// Drags the sand until a place is well clear of the screen's edges and buttons.
void DragIntoView(GameTest& a_Test, Vector2 a_Place)
{
    constexpr Rect MIDDLE{0.2f, 0.25f, 0.6f, 0.5f};
    // Twelve drags at most: a view that can pan no further ends in the failed expectation below
    // instead of an endless loop.
    for (int drag = 0; drag < 12 && !MIDDLE.Contains(InView(a_Place)); ++drag) {
        // The sand follows the pointer, so the pull is opposite to the place's offset: seen at
        // (0.9, 0.5), it is drawn from (0.5, 0.5) to (0.3, 0.5).
        Drag(a_Test, MIDDLE.Centre(), MIDDLE.Centre() + (MIDDLE.Centre() - InView(a_Place)).Normalised() * 0.2f);
        a_Test.Release();
    }
    EXPECT_TRUE(MIDDLE.Contains(InView(a_Place)));
}

} // namespace

void SteerTo(GameTest& a_Test, const Transform& a_Moved, Vector2 a_Place, float a_Tolerance)
{
    const auto steerOrArrive = [&] {
        const Vector2 way = a_Place - a_Moved.Position().XZ();
        // Each axis is pushed fully or not at all. With a tolerance of 0.15, an offset of (0.5,
        // -0.1) moves along x alone. Arrival therefore means within a square, not a circle.
        const auto push = [=](float a_Offset) { return std::abs(a_Offset) > a_Tolerance ? Sign(a_Offset) : 0; };
        const Vector2 deflection{push(way.x), push(way.y)};
        a_Test.Steer(deflection);
        return deflection == Vector2{};
    };
    EXPECT_TRUE(a_Test.RunUntil(steerOrArrive, 15)) << "cannot reach " << a_Place.x << ", " << a_Place.y;
}

const CocklesCollectible* NearestCockle(Vector3 a_To)
{
    std::vector<CocklesCollectible*> spots = SceneManager::FindComponents<CocklesCollectible>();
    // A spent spot left in the list could be the nearest again, and `CollectCockles` would then
    // ask for no digs and fail.
    std::erase_if(spots,
                  [](auto* a_Spot) { return a_Spot->InteractionStep() >= CocklesCollectible::MAX_INTERACTIONS; });
    const auto distance = [=](auto* a_Spot) { return Distance(a_Spot->GetTransform().Position(), a_To); };
    return spots.empty() ? nullptr : std::ranges::min(spots, {}, distance);
}

void DigAt(GameTest& a_Test, const CocklesCollectible& a_Spot, int a_Digs)
{
    const Vector2 place = a_Spot.GetTransform().Position().XZ();
    if (a_Test.UsesPointer())
        DragIntoView(a_Test, place);
    else
        SteerTo(a_Test, GameTest::The<CocklesHand>().GetTransform(), place, 0.15f);

    // With `a_Digs` at 0 nothing is pressed, which tests use to bring the hand over a spot.
    for (int dig = 0; dig < a_Digs; ++dig) {
        if (a_Test.UsesPointer())
            a_Test.Point(InView(place), true);
        else
            a_Test.HoldAction(true);
        a_Test.RunFrames();
        a_Test.Release();
    }
}

void CollectCockles(GameTest& a_Test, int a_Count)
{
    const auto& hand = GameTest::The<CocklesHand>();
    // The number is a total, not an addition: with 19 collected, asking for 20 digs up one more,
    // and asking for 19 does nothing.
    while (hand.NumCocklesCollected() < a_Count) {
        const int before = hand.NumCocklesCollected();
        const CocklesCollectible* spot = NearestCockle(hand.GetTransform().Position());
        ASSERT_TRUE(spot);
        DigAt(a_Test, *spot, CocklesCollectible::MAX_INTERACTIONS - spot->InteractionStep());
        // Without progress the loop would choose the same spot for ever.
        ASSERT_GT(hand.NumCocklesCollected(), before);
    }
}

void PlayCockles(GameTest& a_Test) { CollectCockles(a_Test, CocklesHand::COCKLES_FOR_ACHIEVEMENT); }

void DrawStroke(GameTest& a_Test, const std::vector<Vector2>& a_Places)
{
    const Transform& stick = GameTest::The<DrawingStick>().GetTransform();
    // Needs at least one place, as `front` of an empty vector is undefined.
    Vector2 last = a_Places.front();
    for (const Vector2 place : a_Places) {
        if (a_Test.UsesPointer()) {
            // Each drag begins where the last one ended. The first goes from the first place to
            // itself, which sets the press down there.
            Drag(a_Test, InView(std::exchange(last, place)), InView(place));
        } else {
            SteerTo(a_Test, stick, place, 0.04f);
            // Pressed once the first place is reached and held until the end, so the way there
            // leaves no mark.
            a_Test.HoldAction(true);
            a_Test.RunFrames();
        }
    }
    a_Test.Release();
}

void PlayDrawing(GameTest& a_Test)
{
    // Each leg runs along an axis or changes x and z equally, so that keys can follow it: from
    // (-0.3, 1.4) to (1.2, -0.1) both change by 1.5.
    DrawStroke(a_Test, {{-1.6f, -0.5f}, {1.6f, -0.5f}, {1, -1.1f}, {-1, -1.1f}, {-1.6f, -0.5f}});
    DrawStroke(a_Test, {{-0.3f, -0.5f}, {-0.3f, 1.4f}, {1.2f, -0.1f}, {-0.3f, -0.1f}});
    a_Test.DrawFrame();
}

} // namespace test
