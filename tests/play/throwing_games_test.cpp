/*
 * Plays the two throwing games, fetch and feeding, with the same wind-up and release that a player
 * makes. The suites with parameters go through whole games on several devices; the Fetch and
 * Feeding fixtures boot one scene and then often place the ball or a fish by hand, to reach cases
 * that a throw would seldom hit. Progress is read from the game's own objects, the texts on screen
 * and the achievements. Balls and fish are thrown, flown and taken over many frames, so most
 * checks wait for a state, with a limit, before they look.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/feeding/feeding_bucket.h"
#include "game/minigames/feeding/feeding_pelican.h"
#include "game/minigames/fetch/fetch_ball.h"
#include "game/minigames/fetch/fetch_mr_ombry.h"
#include "tests/play/players/throwing_player.h"

using namespace engine;
using namespace Corvel;
using namespace test;

namespace {

// Points are fractions of the window, and the length of the flick makes the force: 0.22 of the
// height here against 0.65 for the strong one. In fetch this one lands on the beach and the strong
// one in the sea.
constexpr Throw GENTLE{.flickFrom = {0.5f, 0.3f}, .flickTo = {0.5f, 0.52f}};
constexpr Throw STRONG{.flickFrom = {0.5f, 0.1f}, .flickTo = {0.5f, 0.75f}};
constexpr Throw SEAWARD{.flickFrom = {0.5f, 0.15f}, .flickTo = {0.52f, 0.7f}, .stick = {0, -1}};

// Effects such as splashes are looked for by name, so a test can tell both that one has appeared
// and that an earlier one has gone.
bool IsOn(std::string_view a_Object) { return SceneManager::FindObject(a_Object) != nullptr; }

/// How far the lowest of the ticks that are up stands above the ground below it; negative where the ground cuts it,
/// and minus infinity for one whose middle is already under the ground.
float LowestTickClearance()
{
    // Stays infinite while no tick is up, which leaves a running minimum as it was.
    float lowest = INFINITE;
    for (const Canvas* canvas : SceneManager::FindComponents<Canvas>()) {
        const SceneObject& badge = canvas->GetObject();
        if (badge.Name() != "Fed Badge" || !badge.IsActiveInHierarchy())
            continue;
        const Transform& seal = *badge.GetTransform().Find("Seal");
        const Rect rect = RectTransform::Of(seal.GetObject()).LocalRect();
        // Cast from the middle of the badge, so both corners are measured against the ground under
        // that one point.
        const std::optional<RaycastHit> ground = Physics::Raycast({badge.GetTransform().Position(), Vector3::DOWN});
        if (!ground)
            return -INFINITE;
        // The two lower corners. Both are tried, because a tilted seal has one lower than the
        // other.
        for (const Vector2 corner : {rect.Min(), Vector2{rect.Max().x, rect.y}})
            lowest = std::min(lowest, seal.TransformPoint({corner.x, corner.y, 0}).y - ground->point.y);
    }
    return lowest;
}

class ThrowingGames : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(Devices, ThrowingGames, DeviceTest::AllDevices());

TEST_P(ThrowingGames, ThreeTripsToTheSeaShowCommitmentAtAnyFrameRate)
{
    // A copy, because the option is overwritten on each round and the next folder would otherwise
    // lie inside the last one.
    const std::filesystem::path folder = m_Options.dataFolder;
    for (const int rate : {60, 20, 144}) {
        m_FrameTime = 1.0f / float(rate);
        // A save of its own for each rate, so that an achievement earned at 60 frames a second
        // cannot pass for one earned at 20.
        m_Options.dataFolder = folder / std::to_string(rate);
        BootInto("Fetch");
        // Each trip before it is told as he brings the ball back, and its line gives way to the next.
        ThrowToSea(*this, 1);
        EXPECT_TRUE(RunUntil([] { return IsTextShown("Out to sea and back"); }, 5)) << rate;
        ThrowToSea(*this, 1);
        EXPECT_TRUE(RunUntil([] { return IsTextShown("Twice now"); }, 5)) << rate;
        EXPECT_FALSE(IsTextShown("Out to sea and back")) << rate;
        EXPECT_FALSE(IsTextShown("Three times out to sea"));

        // The line comes when what it says can be seen: not while he flies home with the third ball.
        const auto& pelican = The<FetchMrOmbry>();
        const auto& ball = The<FetchBall>();
        // The third throw is made step by step, as the flight home has to be watched frame by
        // frame.
        WindUp(*this, ball.GetTransform().Position(), SEAWARD);
        LetFly(*this, SEAWARD);
        ASSERT_TRUE(RunUntil([&] { return pelican.TimesInWater() == 3; }, 30)) << rate;
        bool isSaidInFlight = false;
        ASSERT_TRUE(RunUntil([&] {
            // Gathers over all the frames of the flight; a look at the end alone would miss a line
            // that came too early and went.
            isSaidInFlight |= IsTextShown("Three times out to sea");
            return !pelican.IsFlying();
        })) << rate;
        EXPECT_FALSE(isSaidInFlight) << rate;
        // The flight ends before the ball is handed back, and the line is due by the time he has
        // given it up.
        ASSERT_TRUE(RunUntil([&] { return !ball.HasBeenThrown(); }, 30)) << rate;
        EXPECT_TRUE(HasEarned(AchievementID::COMMITMENT)) << rate;
        EXPECT_TRUE(IsTextShown("Three times out to sea")) << rate;
    }
}

TEST_P(ThrowingGames, EveryPelicanCanBeFedAndAngered)
{
    BootInto("Feeding");
    const std::string allFed = "Everybody has had a fish.";
    // Two birds are fed first to show that the message does not come early. The wrapper ends this
    // test when a helper fails fatally, which by itself would only leave the helper.
    for (const int pelican : {0, 1})
        ASSERT_NO_FATAL_FAILURE(FeedPelican(*this, pelican));
    EXPECT_FALSE(IsTextShown(allFed));
    PlayFeeding(*this);
    EXPECT_TRUE(HasEarned(AchievementID::FISH_MAGNET));
    EXPECT_TRUE(HasEarned(AchievementID::HANGRY_BIRDS));
    EXPECT_TRUE(IsTextShown(allFed)) << "the player is told when everybody has had a share";
    // Longer than the message stays up.
    RunSeconds(16);
    EXPECT_FALSE(IsTextShown(allFed));
}

// Nobody told a newcomer to wait for an open bill or how hard to flick: the help's words and his eye must do.
TEST_P(ThrowingGames, ANewcomersFirstOrSecondThrowAtEachBirdIsCaughtWhereHeLooks)
{
    BootInto("Feeding");
    EXPECT_FALSE(IsOn("Fed Badge"));
    for (const int pelican : {1, 0, 2}) {
        SCOPED_TRACE(pelican);
        // The second throw is made only if the first one missed.
        const bool isFed = ThrowLikeANewcomer(*this, pelican) || ThrowLikeANewcomer(*this, pelican);
        ASSERT_TRUE(isFed);

        EXPECT_TRUE(IsOn("Fed Badge")) << "a tick springs up over a bird that has eaten";
        // It swells as it springs up, and the sand that the bird in the middle stands on must not cut it off.
        float clearance = INFINITE;
        // Looks at each of ninety frames and keeps the worst, since the tick changes size as it
        // springs up and may dip into the sand for a moment only. Ticks still up over birds fed
        // earlier are measured too.
        for (int frame = 0; frame < 90; ++frame, RunFrames())
            clearance = std::min(clearance, LowestTickClearance());
        EXPECT_GT(clearance, 0.02f);
        RunSeconds(0.5f);
    }
}

class SlingsInHand : public DeviceTest {};
// The two devices without a pointer, where the throw is drawn with arrows or stick.
INSTANTIATE_TEST_SUITE_P(Devices, SlingsInHand, ::testing::Values(Device::Keyboard, Device::Pad));

// Feeding and fetch are both slings: a hand that draws the arrows or the stick back and lets go throws in both.
TEST_P(SlingsInHand, LettingGoOfTheArrowsOrTheStickThrowsTheBallOutToSea)
{
    BootInto("Fetch");
    const auto& ball = The<FetchBall>();
    const Vector3 held = ball.GetTransform().Position();
    // The action is pressed and released before any steering, so that what throws the ball later
    // can only be the arrows or the stick.
    HoldAction(true);
    RunFrames();
    HoldAction(false);
    Steer({0, -1});
    RunSeconds(0.4f);
    // Drawing back must not throw by itself; the throw belongs to the moment of letting go.
    EXPECT_FALSE(ball.HasBeenThrown()) << "drawn back, not yet let go";
    Steer({});
    RunSeconds(0.2f);
    ASSERT_TRUE(ball.HasBeenThrown());
    RunSeconds(0.8f);
    EXPECT_GT(ball.GetTransform().Position().z - held.z, 4) << "it flew out, as hard as it was drawn";
    EXPECT_TRUE(RunUntil([&] { return !ball.HasBeenThrown(); }, 30)) << "and Mr Ombry brings it back";
}

TEST_P(ThrowingGames, NoThrowLosesTheBall)
{
    BootInto("Fetch");
    // The window runs from 0 to 1 both ways, so a flick that ends at 1.6 leaves it by the top.
    const Throw throws[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, 8, {}},           // No force.
        {{0.5f, 0.9f}, {0.5f, 0.02f}, 4, {0, 0.3f}},   // Backwards.
        {{0.5f, 0.02f}, {0.5f, 1.6f}, 4, {0, 1}},      // Up and out of the window.
        {{0.9f, 0.4f}, {0.01f, 0.4f}, 4, {1, 0}},      // Sideways.
        {{0.1f, 0.1f}, {0.99f, 0.9f}, 4, {-1, -1}},    // Far out, and out of sight.
        {{0.02f, 0.05f}, {0.01f, 0.05f}, 8, {0.3f, 0}} // Dropped in a corner.
    };
    for (const Throw& wild : throws) {
        // The distance from the start of the array is the throw's index, which names the failing
        // one.
        SCOPED_TRACE(&wild - throws);
        ASSERT_TRUE(ThrowAndWaitForBall(*this, wild));
        RunSeconds(2);
        // It is not enough that the ball is back: it must lie in view, or the player could not
        // take hold of it for the next throw.
        EXPECT_TRUE(The<FetchMrOmbry>().IsInCameraView(The<FetchBall>().GetTransform()));
    }
}

class Fetch : public GameTest {
public:
    Fetch()
    {
        BootInto("Fetch");
        // Looked up after the boot, when the scene's objects exist.
        m_Ball = The<FetchBall>();
        m_Pelican = The<FetchMrOmbry>();
    }

    void Toss(const Throw& a_Throw)
    {
        WindUp(*this, m_Ball->GetTransform().Position(), a_Throw);
        LetFly(*this, a_Throw);
    }

    // The ball has no parent while it lies, flies or floats, and gets one when the pelican takes
    // it.
    bool IsCarried() const { return m_Ball->GetTransform().Parent() != nullptr; }
    bool BallComesBack()
    {
        // The game clears the thrown state once the ball has been returned, so this waits for the
        // whole trip, up to thirty seconds.
        return RunUntil([&] { return !m_Ball->HasBeenThrown(); }, 30);
    }

    Ref<FetchBall> m_Ball;
    Ref<FetchMrOmbry> m_Pelican;
};

TEST_F(Fetch, OnlyTripsToTheSeaCount)
{
    // Sea and beach in turn: the bar should read 1/3, 1/3, 2/3, 2/3, so a trip on foot that
    // counted would show at the second throw.
    for (const Throw& toss : {STRONG, GENTLE, STRONG, GENTLE}) {
        Toss(toss);
        ASSERT_TRUE(RunUntil([&] { return IsCarried(); }, 15));
        ASSERT_TRUE(BallComesBack());
        EXPECT_TRUE(IsNear(m_Pelican->GetTransform().Forward(), Vector3::BACK, 0.01f));
        // A third of the bar for each trip to the sea, and nothing for one on foot.
        EXPECT_NEAR(ProgressShown(), m_Pelican->TimesInWater() / 3.0f, 0.01f);
    }
    EXPECT_FALSE(HasEarned(AchievementID::COMMITMENT));
    // The third trip to the sea but the fifth throw, which shows that the achievement follows
    // trips and not throws.
    ASSERT_TRUE(ThrowAndWaitForBall(*this, STRONG));
    EXPECT_TRUE(HasEarned(AchievementID::COMMITMENT));
    EXPECT_EQ(ProgressShown(), 1);
}

// A newcomer whose first throw lands on the beach is told why nothing was said.
TEST_F(Fetch, AThrowFetchedOnFootSaysWhatCountsUntilOneGoesOutToSea)
{
    Toss(GENTLE);
    ASSERT_TRUE(RunUntil([&] { return IsCarried(); }, 15));
    ASSERT_TRUE(BallComesBack());
    EXPECT_TRUE(RunUntil([] { return IsTextShown("walked over for that one"); }, 3));
    // Once a ball has gone out to sea the hint has done its work, and the new line must replace
    // it.
    Toss(STRONG);
    ASSERT_TRUE(BallComesBack());
    EXPECT_TRUE(RunUntil([] { return IsTextShown("Out to sea and back"); }, 5));
    EXPECT_FALSE(IsTextShown("walked over for that one"));
}

TEST_F(Fetch, TheBallFloatsAndBothSplashOnEveryTrip)
{
    // The second trip shows that the splashes of the first have gone and that new ones are made.
    for (int trip = 0; trip < 2; ++trip) {
        EXPECT_FALSE(IsOn("Ball Splash") || IsOn("Pelican Splash"));
        Toss(STRONG);
        ASSERT_TRUE(RunUntil([] { return IsOn("Ball Splash"); }));
        // Lets the ball settle after its plunge. The sea lies at height 0, and the ball must stay
        // within 0.15 of it while the pelican is still on his way.
        RunSeconds(0.3f);
        EXPECT_NEAR(m_Ball->GetTransform().Position().y, 0, 0.15f);
        EXPECT_FALSE(IsOn("Pelican Splash"));
        ASSERT_TRUE(RunUntil([] { return IsOn("Pelican Splash"); }));
        ASSERT_TRUE(BallComesBack());
    }
}

TEST_F(Fetch, AFarPressAndAThrownBallAreNotPickedUp)
{
    const auto& body = m_Ball->RequireComponent<RigidBody>();
    Point({0.8f, 0.5f}, true);
    RunFrames(2);
    // A ball in the hand is kinematic, so this says that the press, well to the side of it, did
    // not take hold.
    EXPECT_FALSE(body.IsKinematic());
    Release();

    Toss(GENTLE);
    // Reaches for the ball at its place in the air right after the throw; it must fly on under
    // physics.
    WindUp(*this, m_Ball->GetTransform().Position(), GENTLE);
    EXPECT_FALSE(body.IsKinematic());
}

TEST_F(Fetch, AShortThrowOutOfViewIsHandedBack)
{
    const Vector3 waiting = m_Pelican->GetTransform().Position();
    // Both ends of the flick are the same point at the bottom of the window, so the ball drops
    // without force and out of view.
    ASSERT_TRUE(ThrowAndWaitForBall(*this, {.flickFrom = {0.5f, 0.01f}, .flickTo = {0.5f, 0.01f}}));
    RunSeconds(1);
    EXPECT_TRUE(
        IsNear(m_Ball->GetTransform().Position(), Camera::Main()->GetTransform().Position() + Vector3::FORWARD));
    // An exact comparison: he must not have taken a single step, as the ball is handed back one
    // unit in front of the camera.
    EXPECT_EQ(m_Pelican->GetTransform().Position(), waiting);
}

TEST_F(Fetch, ABallBeyondHisReachStillComesBack)
{
    for (const float distance : {48.0f, 190.0f}) {
        Toss(STRONG);
        // Thrown first, so that the game counts the ball as on its way, and then set down farther
        // out than the throw would carry it.
        m_Ball->GetTransform().SetPosition({0, 0.5f, distance});
        ASSERT_TRUE(BallComesBack()) << distance;
    }
}

TEST_F(Fetch, AnUnseenPickUpIsCancelledByARealOne)
{
    // Long enough for him to reach the ball first, and to be on his way back when it runs out.
    m_Pelican->m_OffscreenDelay = 5;
    Toss(GENTLE);
    // Kinematic, so that it neither falls nor rolls and stays at the spot where it is put.
    m_Ball->SetIsKinematic(true);
    m_Ball->GetTransform().SetPosition({-14, 0.4f, 0});
    ASSERT_TRUE(RunUntil([&] { return IsCarried(); }));
    // He stands beside the ball at -14, so this was a real pick-up. The delayed one, still
    // pending, must not upset his way back.
    EXPECT_LT(m_Pelican->GetTransform().Position().x, -13);
    EXPECT_TRUE(BallComesBack());
}

TEST_F(Fetch, OutOfSightHeFindsTheBallWithoutReachingIt)
{
    Toss(GENTLE);
    m_Ball->SetIsKinematic(true);
    m_Ball->GetTransform().SetPosition({-15, 0.4f, 0});
    ASSERT_TRUE(RunUntil([&] { return IsCarried(); }));
    // With the delay left as it is, the ball at -15 is in his bill while he is still more than
    // five units short of it.
    EXPECT_GT(m_Pelican->GetTransform().Position().x, -10);
    EXPECT_TRUE(BallComesBack());
}

class Feeding : public GameTest {
public:
    Feeding()
    {
        BootInto("Feeding");
        m_Pelicans = SceneManager::FindComponents<FeedingPelican>();
    }

    // Asked anew on each call, as fish are made and destroyed during a test.
    static std::vector<FeedingFish*> Fish() { return SceneManager::FindComponents<FeedingFish>(); }
    static std::string_view StateOf(const FeedingPelican* a_Pelican)
    {
        return a_Pelican->RequireComponent<Animator>().CurrentState().name;
    }

    /// A new fish, let fall from there.
    Ref<FeedingFish> Drop(Vector3 a_From)
    {
        auto& bucket = The<FeedingBucket>();
        bucket.HoldFish(false);
        // Goes through the bucket, so that the fish is let go as in play and not merely placed.
        // The newest one is the last child of the parent, and is then moved to where the test
        // wants it.
        bucket.ThrowFish();
        auto& fish = bucket.m_FishParent->Children().back()->GetObject().RequireComponent<FeedingFish>();
        fish.GetTransform().SetPosition(a_From);
        return fish;
    }

    Ref<FeedingFish> DropOn(FeedingPelican* a_Pelican, bool a_BeakOpen)
    {
        // Waits for the opposite state first and then for the change, so that the fish falls at
        // the start of an opening or closing and not at its very end.
        EXPECT_TRUE(RunUntil([&] { return a_Pelican->IsBeakOpen() != a_BeakOpen; }));
        EXPECT_TRUE(RunUntil([&] { return a_Pelican->IsBeakOpen() == a_BeakOpen; }));
        // A point above the bill in the pelican's own space, so it turns with him and rises as he
        // grows.
        const Ref<FeedingFish> fish = Drop(a_Pelican->GetTransform().TransformPoint({0.1f, 1.55f, 0.3f}));
        RunSeconds(0.3f);
        return fish;
    }

    std::vector<FeedingPelican*> m_Pelicans;
};

TEST_F(Feeding, OnlyAnOpenBeakEatsAndOnlyAFreshFish)
{
    FeedingPelican* pelican = m_Pelicans[1];
    // His size tells whether he has eaten, since a meal makes him grow.
    const Vector3 hungry = pelican->GetTransform().LocalScale();
    const Ref<FeedingFish> refused = DropOn(pelican, false);
    // A closed beak does not spoil the fish; touching the sand does.
    EXPECT_TRUE(refused->IsEdible());
    ASSERT_TRUE(RunUntil([&] { return refused->HasHitSand(); }));
    EXPECT_TRUE(IsOn("Sand Puff"));

    ASSERT_TRUE(RunUntil([&] { return pelican->IsBeakOpen(); }));
    // The fish that has lain in the sand is put right into an open beak. His size a second later
    // shows that he did not take it.
    refused->GetTransform().SetPosition(pelican->GetTransform().TransformPoint({0.1f, 1.55f, 0.3f}));
    RunSeconds(1);
    EXPECT_EQ(pelican->GetTransform().LocalScale(), hungry);

    const Ref<FeedingFish> eaten = DropOn(pelican, true);
    EXPECT_EQ(eaten->GetTransform().Parent(), pelican->m_CatchLocator.Get());
    EXPECT_FALSE(pelican->IsBeakOpen());
    // It stays in the bill for a moment before it is swallowed, and the reference turns false when
    // it is gone.
    EXPECT_TRUE(RunUntil([&] { return !eaten; }, 2));
    EXPECT_FALSE(HasEarned(AchievementID::FISH_MAGNET));
}

TEST_F(Feeding, AFavouriteGrowsToHisLimitWhileTheOthersRageAgainAndAgain)
{
    for (int meal = 1; meal <= 8; ++meal) {
        DropOn(m_Pelicans[1], true);
        RunSeconds(1);
        // With a threshold of 3, for example, they would stay idle after meals 1 and 2 and rage
        // after each of the meals 3 to 8.
        for (const FeedingPelican* other : {m_Pelicans[0], m_Pelicans[2]})
            EXPECT_EQ(StateOf(other), meal >= other->m_FoodEnvyThreshold ? "Tantrum" : "Idle") << meal;
        // Lets the tantrum run out, so that the next round sees a new one and not the tail of the
        // last.
        RunSeconds(2.5f);
    }
    // Eight meals are enough to reach the limit, and the growth must stop exactly there.
    EXPECT_FLOAT_EQ(m_Pelicans[1]->GetTransform().LocalScale().y, m_Pelicans[1]->m_GrowthScalingMax);
    // The rage of the two neighbours alone does not earn it.
    EXPECT_FALSE(HasEarned(AchievementID::HANGRY_BIRDS));
}

TEST_F(Feeding, AMealCancelsAPendingAnger)
{
    // With a threshold of 1 a single envy is enough to set off the anger, which comes after a
    // delay.
    m_Pelicans[0]->m_FoodEnvyThreshold = 1;
    m_Pelicans[0]->IncreaseFoodEnvy();
    // Fed directly, without the catch, so that the meal falls within that delay.
    m_Pelicans[0]->EatFish(*Drop({0, 2, 2}));
    EXPECT_FALSE(RunUntil([&] { return StateOf(m_Pelicans[0]) == "Tantrum"; }, 4));
}

TEST_F(Feeding, AngerDuringAMealLeavesNoFishInTheBill)
{
    FeedingPelican* pelican = m_Pelicans[0];
    pelican->m_FoodEnvyThreshold = 1;
    const Ref<FeedingFish> fish = DropOn(pelican, true);
    // The envy comes while the fish is still in his bill, so the tantrum cuts into the swallowing.
    pelican->IncreaseFoodEnvy();
    ASSERT_TRUE(RunUntil([&] { return StateOf(pelican) == "Tantrum"; }, 1));
    // The bill must be seen open again before the fish is checked, for that is when a leftover one
    // would show.
    EXPECT_TRUE(RunUntil([&] { return pelican->IsBeakOpen(); }));
    EXPECT_FALSE(fish);
}

TEST_F(Feeding, TheSeaTakesAFastFishWithASplashAndASlowOneWithARipple)
{
    // The same spot over the sea from two heights; the higher fall gives the speed. The slow fish
    // comes second, so the first splash must also have gone by then.
    for (const auto& [height, splashes] : {std::pair{3.0f, true}, {0.2f, false}}) {
        const Ref<FeedingFish> fish = Drop({1, height, 12});
        ASSERT_TRUE(RunUntil([&] { return !fish; }, 2));
        EXPECT_TRUE(IsOn("Ripple"));
        EXPECT_EQ(IsOn("Splash"), splashes);
    }
}

TEST_F(Feeding, PelicansWatchTheFishAndAPressOnTheBucketReplacesIt)
{
    PressKey(Key::Space);
    const Ref<FeedingFish> first = Fish().at(0);
    // Draws the held fish to one side, so that a head that merely looked ahead would not do.
    SetKey(Key::Left, true);
    RunSeconds(1);
    const Transform& head = *m_Pelicans[1]->GetTransform().Find("Head");
    const Vector3 toFish = first->GetTransform().Position() - head.Position();
    // Measured around the upright axis, so only the turn to the side counts and not how far the
    // head is raised or bowed.
    EXPECT_LT(std::abs(SignedAngleAroundAxis(head.Forward(), toFish, Vector3::UP)), 45);

    // The press is made a little above the bucket's origin while the first fish is still held. A
    // second fish takes its place, and the first is no longer kinematic, so it falls.
    WindUp(*this, The<FeedingBucket>().GetTransform().Position() + Vector3::UP * 0.25f, GENTLE);
    EXPECT_EQ(Fish().size(), 2u);
    EXPECT_FALSE(first->RequireComponent<RigidBody>().IsKinematic());
}

} // namespace
