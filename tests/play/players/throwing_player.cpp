/*
 * Throws the ball and the fish, with a throw split into a wind-up and a release so that a caller
 * can wait in between. A pointer takes hold of the thing and flicks across the view; keys or a
 * stick press the action, hold a direction and press again. Feeding uses the gap to wait for the
 * bill to open, while fetching goes straight through. The newcomer's throw uses neither half,
 * since it makes its own cruder gesture.
 */
#include "tests/play/players/throwing_player.h"

#include "engine/render/camera.h"
#include "game/minigames/feeding/feeding_bucket.h"
#include "game/minigames/feeding/feeding_pelican.h"
#include "game/minigames/fetch/fetch_ball.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

void PressAction(GameTest& a_Test)
{
    // Frames run after both halves, so the game sees the press before it is let go.
    for (const bool held : {true, false}) {
        a_Test.HoldAction(held);
        a_Test.RunFrames();
    }
}

} // namespace

void WindUp(GameTest& a_Test, Vector3 a_GrabAt, const Throw& a_Throw)
{
    if (a_Test.UsesPointer()) {
        a_Test.Point(Camera::Main()->WorldToViewportPoint(a_GrabAt).XY(), true);
        // The press must be noticed on the object itself; moved on at once, it would begin at the
        // flick's start and hold nothing.
        a_Test.RunFrames();
        a_Test.Point(a_Throw.flickFrom, true);
    } else {
        PressAction(a_Test);
        // The stick stays deflected on return, because `LetFly` presses the action while it still
        // is.
        a_Test.Steer(a_Throw.stick);
    }
    a_Test.RunSeconds(0.3f);
}

void LetFly(GameTest& a_Test, const Throw& a_Throw)
{
    if (a_Test.UsesPointer()) {
        // Keeps the flick's duration the same at any frame rate: 8 steps become 16 frames when a
        // frame is half a fixed step. Very long frames would round to 0, and the flick would never
        // move, hence at least one.
        const int frames =
            std::max(1, int(std::lround(float(a_Throw.flickFrames) * Time::FIXED_DELTA / a_Test.m_FrameTime)));
        for (int frame = 1; frame <= frames; ++frame) {
            a_Test.Point(Lerp(a_Throw.flickFrom, a_Throw.flickTo, float(frame) / float(frames)), true);
            a_Test.RunFrames();
        }
    } else {
        PressAction(a_Test);
    }
    a_Test.Release();
}

bool ThrowAndWaitForBall(GameTest& a_Test, const Throw& a_Throw)
{
    const auto& ball = GameTest::The<FetchBall>();
    WindUp(a_Test, ball.GetTransform().Position(), a_Throw);
    LetFly(a_Test, a_Throw);
    // A throw that never began would satisfy the wait below at once and look like a ball come
    // back.
    EXPECT_TRUE(ball.HasBeenThrown());
    return a_Test.RunUntil([&] { return !ball.HasBeenThrown(); }, 30);
}

void ThrowToSea(GameTest& a_Test, int a_Trips)
{
    const Throw outToSea{.flickFrom = {0.5f, 0.15f}, .flickTo = {0.52f, 0.7f}, .stick = {0, -1}};
    for (int trip = 0; trip < a_Trips; ++trip)
        ASSERT_TRUE(ThrowAndWaitForBall(a_Test, outToSea));
}

void PlayFetch(GameTest& a_Test) { ThrowToSea(a_Test, 3); }

void FeedPelican(GameTest& a_Test, int a_Pelican)
{
    const std::array names{"Left Pelican", "Mr Ombry", "Right Pelican"};
    const auto& pelican = SceneManager::FindObject(names.at(a_Pelican))->RequireComponent<FeedingPelican>();
    // Gives -1, 0 or 1 from left to right. For the left bird the flick ends at x = 0.25 while the
    // stick is pulled to the right, away from him.
    const float side = float(a_Pelican - 1);
    const Throw aimed{.flickFrom = {0.5f, 0.2f}, .flickTo = {0.5f + 0.25f * side, 0.75f}, .stick = {-side, -1}};

    const auto hasEaten = [&] { return pelican.GetObject().GetComponentInChildren<FeedingFish>() != nullptr; };
    // A fish still with him from the throw before would count as this one eaten.
    ASSERT_TRUE(a_Test.RunUntil([&] { return !hasEaten(); }));
    WindUp(a_Test, GameTest::The<FeedingBucket>().GetTransform().Position() + Vector3::UP * 0.25f, aimed);
    // Waits for a shut bill first, so that the throw meets the start of an opening and not the
    // last moment of one.
    ASSERT_TRUE(a_Test.RunUntil([&] { return !pelican.IsBeakOpen(); }));
    ASSERT_TRUE(a_Test.RunUntil([&] { return pelican.IsBeakOpen(); }));
    LetFly(a_Test, aimed);
    ASSERT_TRUE(a_Test.RunUntil(hasEaten, 2)) << pelican.Name();

    // The others may be about to lose their tempers, which shuts their bills.
    a_Test.RunSeconds(1);
}

bool ThrowLikeANewcomer(GameTest& a_Test, int a_Pelican)
{
    const std::array names{"Left Pelican", "Mr Ombry", "Right Pelican"};
    const auto& pelican = SceneManager::FindObject(names.at(a_Pelican))->RequireComponent<FeedingPelican>();
    const auto hasAFish = [&] { return pelican.GetObject().GetComponentInChildren<FeedingFish>() != nullptr; };
    EXPECT_TRUE(a_Test.RunUntil([&] { return !hasAFish(); }));

    const Camera& camera = *Camera::Main();
    if (a_Test.UsesPointer()) {
        const Vector2 bucket =
            camera.WorldToViewportPoint(GameTest::The<FeedingBucket>().GetTransform().Position() + Vector3::UP * 0.25f)
                .XY();
        const Vector2 bird = camera.WorldToViewportPoint(pelican.GetTransform().TransformPoint({0, 1, 0})).XY();
        a_Test.Point(bucket, true);
        a_Test.RunFrames();
        constexpr int FRAMES = 7; // A brisk stroke, let go part of the way there.
        for (int frame = 1; frame <= FRAMES; ++frame) {
            // Stops at 0.55 of the way: from a bucket at height 0.2 towards a bird at 0.8, the
            // pointer lifts at 0.53.
            a_Test.Point(Lerp(bucket, bird, 0.55f * float(frame) / FRAMES), true);
            a_Test.RunFrames();
        }
    } else {
        a_Test.HoldAction(true);
        a_Test.RunFrames();
        a_Test.HoldAction(false);
        a_Test.RunFrames();
        a_Test.Steer({float(1 - a_Pelican), -1});
        a_Test.RunSeconds(0.5f);
    }
    // Letting go is the throw here, for the stick as well as the pointer; there is no second press
    // of the action.
    a_Test.Release();
    return a_Test.RunUntil(hasAFish, 2.5f);
}

void PlayFeeding(GameTest& a_Test)
{
    // Three fish for the left bird, two for the middle one and one for the right. The first that
    // misses ends the round.
    for (const int pelican : {0, 0, 0, 1, 1, 2})
        ASSERT_NO_FATAL_FAILURE(FeedPelican(a_Test, pelican));
}

} // namespace test
