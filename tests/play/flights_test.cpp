#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/eternal/eternal_mr_ombry.h"
#include "game/minigames/sailors/sailors_dialog_window.h"
#include "game/minigames/sailors/sailors_mr_ombry.h"
#include "game/minigames/sanctuary/sanctuary_birds.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"
#include "game/minigames/sanctuary/sanctuary_environment.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "tests/play/players/flight_players.h"
#include "tests/support/text_watch.h"

#include <optional>

using namespace engine;
using namespace Corvel;

namespace {

struct FlightsTest : test::DeviceTest {
    void FlyIntoTheRocks()
    {
        UsesPointer() ? Point({0.99f, 0.5f}, true) : Steer({1, 0});
        ASSERT_TRUE(RunUntil([] { return test::IsTextShown("Blown off course"); }));
        Release();
    }

    /// Watches the cutscene from its first frame until the words that say he has reached the light have gone. Until
    /// the light is bright the view must not whirl round. From the first frame of the words the light has gone, and
    /// he and the lamp are in the picture, clear of the bars.
    void ExpectTheArrivalToBeSeen()
    {
        const auto& flight = The<EternalMrOmbry>();
        ASSERT_TRUE(flight.m_EndingCutscene->IsActiveSelf());
        const CanvasGroup& glow = *SceneManager::FindObject("Glow")->GetComponent<CanvasGroup>();
        const Transform& lamp = SceneManager::FindObject("Lamp")->GetTransform();
        const auto isInView = [](Vector3 a_Point) {
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(a_Point);
            return seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.12f && seen.y < 0.88f;
        };
        const float start = Time::Now();
        std::optional<float> shown, whirled, jumped, glowing, birdOut, lampOut, fastest;
        Quaternion facing = Camera::Main()->GetTransform().Rotation();
        Vector3 standing = Camera::Main()->GetTransform().Position();
        while (Time::Now() - start < 6 && (!shown || test::IsTextShown("has reached the light"))) {
            RunFrames();
            const float now = Time::Now() - start;
            const Quaternion turned = Camera::Main()->GetTransform().Rotation();
            // He may come in turning hard, and the view with him; it may go on so, but not turn faster.
            const float turn = Angle(facing, turned);
            fastest = fastest.value_or(std::max(turn, 2.5f));
            if (!shown && glow.Alpha() < 0.6f && turn > *fastest)
                whirled = whirled.value_or(now);
            facing = turned;
            const Vector3 stood = std::exchange(standing, Camera::Main()->GetTransform().Position());
            if (!test::IsTextShown("has reached the light"))
                continue;
            shown = shown.value_or(now);
            // He glides at a few metres a second, and the camera goes with him, smoothly, until it swings round as
            // the words go.
            if (now - *shown < 2.5f && Distance(stood, standing) > 0.3f)
                jumped = jumped.value_or(now);
            if (glow.Alpha() > 0.05f)
                glowing = glowing.value_or(now);
            if (!isInView(flight.GetTransform().Position()))
                birdOut = birdOut.value_or(now);
            if (!isInView(lamp.Position()))
                lampOut = lampOut.value_or(now);
        }
        ASSERT_TRUE(shown) << "he is told";
        EXPECT_LT(*shown, 2) << "soon";
        EXPECT_GT(Time::Now() - start - *shown, 2.5f) << "and the words stay up to be read";
        EXPECT_FALSE(whirled) << "the view turned fast at " << *whirled << " s, while it could be seen";
        EXPECT_FALSE(jumped) << "the view jumped at " << *jumped << " s";
        EXPECT_FALSE(glowing) << "the light still hid the picture at " << *glowing << " s";
        EXPECT_FALSE(birdOut) << "he was out of the picture at " << *birdOut << " s";
        EXPECT_FALSE(lampOut) << "the lamp was out of the picture at " << *lampOut << " s";
    }
};

TEST_P(FlightsTest, ANewcomerSavesTheSailorsByTheSecondTryAndTheUsualKeysLeadOn)
{
    // Each seed blows other gusts.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        m_Options.seed = seed;
        BootInto("Sailors");
        for (int tries = 1; !test::FlyLikeANewcomer(*this); ++tries) {
            ASSERT_LT(tries, 2) << "seed " << seed;
            Do("TryAgain", Key::Space, PadButton::South);
        }
    }
    EXPECT_TRUE(HasEarned(AchievementID::OUR_HERO));
    EXPECT_TRUE(test::IsTextShown("They have the line!"));
    Do("Continue", Key::Space, PadButton::South);
    EXPECT_TRUE(Reaches("HubHunters"));
}

using test::GameTest;

TEST_F(GameTest, TheFirstFlightIsCalmWhileTheOpeningWordsAreReadAndLaterOnesSoonerBlow)
{
    BootInto("Sailors");
    const auto& flight = The<SailorsMrOmbry>();
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return flight.CurrentWind() != 0; }, 8));
    EXPECT_GT(Time::Now() - start, 4);
    EXPECT_NEAR(flight.GetTransform().Position().x, 0, 0.01f) << "nothing moved him before the first gust";

    Point({0.99f, 0.5f}, true);
    ASSERT_TRUE(RunUntil([] { return test::IsTextShown("Blown off course"); }, 30));
    Release();
    PressKey(Key::Space);
    const float retried = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return flight.CurrentWind() != 0; }, 8));
    EXPECT_LT(Time::Now() - retried, 4) << "one who knows the words need not wait";
}

TEST_F(GameTest, TheFailureCardSaysWhetherHeWasCarriedOntoTheRocksOrCameInOutsideTheLamps)
{
    BootInto("Sailors");
    const auto& flight = The<SailorsMrOmbry>();
    const auto crash = [this] {
        test::SetKey(Key::Right, true);
        ASSERT_TRUE(RunUntil([] { return test::IsTextShown("Blown off course"); }, 20));
        test::SetKey(Key::Right, false);
    };
    crash();
    EXPECT_TRUE(test::IsTextShown("onto the rocks"));
    EXPECT_FALSE(test::IsTextShown("outside the lamps"));

    // Held some way beyond the right lamp, inside the rocks, all the way to the line.
    PressKey(Key::Space);
    bool isRight = false, isLeft = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const float ahead = flight.GetTransform().Position().x + 0.8f * flight.CurrentSidewaysSpeed();
            if (std::exchange(isRight, ahead < 10) != isRight)
                test::SetKey(Key::Right, isRight);
            if (std::exchange(isLeft, ahead > 10) != isLeft)
                test::SetKey(Key::Left, isLeft);
            return test::IsTextShown("Blown off course");
        },
        40));
    test::SetKey(Key::Right, false);
    test::SetKey(Key::Left, false);
    EXPECT_GE(flight.GetTransform().Position().z, flight.m_GoalDistance);
    EXPECT_TRUE(test::IsTextShown("outside the lamps"));
    EXPECT_FALSE(test::IsTextShown("onto the rocks"));

    PressKey(Key::Space);
    crash();
    EXPECT_TRUE(test::IsTextShown("onto the rocks")) << "each failure says its own";
}

// Either reason fits the card at its own size, in both languages.
TEST_F(GameTest, EitherReasonOnTheFailureCardFitsItInBothLanguages)
{
    BootInto("Sailors");
    int checked = 0;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetCurrentLanguage(language);
        for (SceneObject* root : SceneManager::ActiveScene().RootObjects()) {
            for (Text* text : root->GetComponentsInChildren<Text>(true)) {
                if (text->Term() != "sailors.failed.rocks" && text->Term() != "sailors.failed.missed")
                    continue;
                for (const char* reason : {"sailors.failed.missed", "sailors.failed.rocks"}) {
                    text->SetTerm(reason);
                    SCOPED_TRACE(text->GetText());
                    ++checked;
                    text->m_Fit = TextFit::None;
                    EXPECT_LE(text->TextSize().y, text->GetRectTransform().Size().y);
                    EXPECT_LE(text->TextSize().x, text->GetRectTransform().Size().x + 1);
                    text->m_Fit = TextFit::Shrink;
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 2);
}

// Holding one way reaches the rocks before the first calm is over, and the flight tried again must not wait as long.
TEST_F(GameTest, AFlightLostInTheFirstCalmIsTriedAgainWithTheUsualCalm)
{
    BootInto("Sailors");
    const auto& flight = The<SailorsMrOmbry>();
    bool wasCalm = true;
    Point({0.99f, 0.5f}, true);
    ASSERT_TRUE(RunUntil(
        [&] {
            wasCalm = wasCalm && flight.CurrentWind() == 0;
            return test::IsTextShown("Blown off course");
        },
        8));
    ASSERT_TRUE(wasCalm) << "this case needs the rocks reached before the first gust";
    Release();
    Use("TryAgain");
    const float retried = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return flight.CurrentWind() != 0; }, 8));
    EXPECT_LT(Time::Now() - retried, 4);
}

TEST_P(FlightsTest, EachFailureWidensTheGapAndTheSecondMayBeSkippedButNotByTheRetryKey)
{
    BootInto("Sailors");
    const Transform& marker = *The<SailorsMrOmbry>().m_RightGoalMarker;
    const Transform& bird = The<SailorsMrOmbry>().GetTransform();
    EXPECT_EQ(marker.Position().x, 5);
    EXPECT_TRUE(test::CanUse("Help"));
    RunSeconds(2);
    const float partWay = test::ProgressShown();
    EXPECT_NEAR(partWay, bird.Position().z / The<SailorsMrOmbry>().m_GoalDistance, 0.02f);
    EXPECT_GT(partWay, 0.05f) << "the bar shows how far he has flown towards the boat";
    FlyIntoTheRocks();
    const Vector2 tryAgainAt = test::CentreOf("TryAgain");
    PressKey(Key::N);
    EXPECT_FALSE(test::CanUse("Skip") || test::CanUse("Quit"));
    EXPECT_FALSE(test::CanUse("Help")) << "over the result, where help is not to be had";
    Do("TryAgain", Key::Space, PadButton::South);
    EXPECT_TRUE(RunUntil([] { return test::CanUse("Help"); }, 2));
    EXPECT_LT(test::ProgressShown(), partWay) << "each flight is measured from the shore";

    EXPECT_EQ(marker.Position().x, 7.5f);
    FlyIntoTheRocks();
    EXPECT_TRUE(test::CanUse("Skip"));
    EXPECT_EQ(test::CentreOf("TryAgain"), tryAgainAt) << "the skip, coming in beside it, moved \"Try again\"";
    Do("TryAgain", Key::Space, PadButton::South);
    const float from = bird.Position().x;
    RunSeconds(1);
    EXPECT_FALSE(test::IsTextShown("Blown off course"));
    if (UsesPointer()) {
        EXPECT_NEAR(bird.Position().x, from, 0.05f) << "the pointer left where it pressed \"Try again\" pushes nothing";
    }
    EXPECT_EQ(marker.Position().x, 9);

    FlyIntoTheRocks();
    Do("Skip", Key::N, PadButton::North);
    EXPECT_TRUE(Reaches("HubHunters"));
    EXPECT_FALSE(HasEarned(AchievementID::OUR_HERO));
}

// Going for the help in the corner, the mouse passes through the side of the view that pushes him: on the button
// itself, and where it tapped help away, it must not push him on.
TEST_F(GameTest, AMouseOnTheHelpButtonDoesNotPushTheRescuedBird)
{
    BootInto("Sailors");
    const Transform& bird = The<SailorsMrOmbry>().GetTransform();
    const Vector2 onHelp = Camera::Main()->ScreenToViewportPoint(
        RectTransform::Of(test::FindControl("Help")->GetObject()).ScreenRect().Centre());
    const auto sideways = [&](Vector2 a_Pointer) {
        const float from = bird.Position().x;
        Point(a_Pointer, false);
        RunSeconds(0.8f);
        return bird.Position().x - from;
    };
    EXPECT_NEAR(sideways(onHelp), 0, 0.05f);

    // Help tapped away on the right: the pointer resting where it tapped pushes him only once it moves on.
    const auto press = [&](Vector2 a_At) {
        Point(a_At, true);
        RunSeconds(0.15f);
        Point(a_At, false);
    };
    press(onHelp);
    RunSeconds(0.5f);
    ASSERT_TRUE(test::IsTextShown("The rescue"));
    const float before = bird.Position().x;
    press({0.9f, 0.5f});
    RunSeconds(0.8f);
    ASSERT_FALSE(test::IsTextShown("The rescue"));
    EXPECT_NEAR(bird.Position().x, before, 0.05f) << "where help was tapped away";
    EXPECT_GT(sideways({0.92f, 0.5f}), 0.3f) << "moved on, the pointer pushes him";
}

TEST_P(FlightsTest, FromTheMenuTheRescueCanBeQuitButNotSkipped)
{
    BootInto("Sailors");
    Spawn<MinigameOriginInfo>().m_IsMainMenu = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            Do("TryAgain", Key::Space, PadButton::South);
        FlyIntoTheRocks();
    }
    EXPECT_FALSE(test::CanUse("Skip"));
    Do("Quit", Key::Backspace, PadButton::East);
    EXPECT_TRUE(Reaches("Title"));
}

// A success at the first try opens the card before the dialog has sorted its buttons.
TEST_P(FlightsTest, FromTheMenuTheSuccessCardsSelectedButtonQuits)
{
    BootInto("Sailors");
    Spawn<MinigameOriginInfo>().m_IsMainMenu = true;
    for (int tries = 1; !test::FlyLikeANewcomer(*this); ++tries) {
        ASSERT_LT(tries, 3);
        Do("TryAgain", Key::Space, PadButton::South);
    }
    EXPECT_FALSE(test::CanUse("Continue"));
    Do("Quit", Key::Space, PadButton::South);
    EXPECT_TRUE(Reaches("Title"));
}

TEST_P(FlightsTest, FifteenTurnsOverTheSanctuaryLeaveItsRingWhole)
{
    BootInto("Sanctuary");
    RunSeconds(20);
    EXPECT_FALSE(HasEarned(AchievementID::BORN_TO_FLY));
    EXPECT_FALSE(test::IsTextShown("just like the birds"));
    auto& told = Spawn<test::TextWatch>();
    told.m_Text = "just like the birds";
    int turnsWhenTold = 0;
    told.m_OnSeen = [&turnsWhenTold] { turnsWhenTold = The<SanctuaryCorvel>().Turns(); };
    test::PlaySanctuary(*this);
    EXPECT_TRUE(HasEarned(AchievementID::BORN_TO_FLY));
    EXPECT_TRUE(told.m_IsSeen) << "the player is told";
    EXPECT_LE(turnsWhenTold, 4) << "long before the badge";

    const auto& ring = The<SanctuaryEnvironmentManager>();
    std::vector<float> places;
    for (const auto* section : SceneManager::FindComponents<SanctuaryEnvironmentSection>())
        places.push_back(section->GetTransform().Position().x);
    std::ranges::sort(places);
    ASSERT_EQ(std::ssize(places), ring.m_NumberOfConcurrentSections);
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_NEAR(places[i] - places[i - 1], ring.m_SectionWidth, 0.01f);
    EXPECT_NEAR(places[places.size() / 2], 0, ring.m_SectionWidth);
    for (const auto* layer : SceneManager::FindComponents<SanctuaryScrollingEnvironment>())
        EXPECT_LE(std::abs(layer->GetTransform().Position().x), layer->m_Width / 2);
    EXPECT_THAT(SceneManager::FindComponents<SanctuaryBird>().size(),
                testing::AllOf(testing::Gt(0u), testing::Lt(40u)));
}

TEST_P(FlightsTest, ASwoopEndsInSprayAndAClimbLevelsOut)
{
    BootInto("Sanctuary");
    const auto& flier = The<SanctuaryCorvel>();
    RunSeconds(2);
    EXPECT_LT(test::ProgressShown(), 0.02f) << "nothing is under way before a move";
    const auto head = [&](float a_Climb) {
        if (UsesPointer()) {
            Point({0.5f, 0.5f}, true);
            Point({0.6f, 0.5f + 0.2f * a_Climb}, true);
        } else {
            Steer({0, a_Climb});
        }
        RunSeconds(4);
        Release();
    };
    head(-1);
    EXPECT_EQ(flier.GetTransform().Position(), Vector3::UP * flier.m_FlightHeightMin);
    EXPECT_TRUE(flier.m_WaterSplashParticles->IsPlaying());
    EXPECT_NEAR(test::ProgressShown(), 1 / 3.0f, 0.01f) << "a third of the bar for the swoop";

    // A climb's part fills as he rises, short of its end until he is on high.
    if (UsesPointer()) {
        Point({0.5f, 0.5f}, true);
        Point({0.6f, 0.7f}, true);
    } else {
        Steer({0, 1});
    }
    EXPECT_TRUE(RunUntil([] { return test::ProgressShown() > 1 / 3.0f + 0.05f; }, 4));
    EXPECT_LT(flier.GetTransform().Position().y, flier.m_FlightHeightMax) << "before he is on high";
    EXPECT_LT(test::ProgressShown(), 2 / 3.0f - 0.01f);
    Release();
    head(1);
    EXPECT_NEAR(test::ProgressShown(), 2 / 3.0f, 0.01f);
    EXPECT_GE(flier.GetTransform().Position().y, flier.m_FlightHeightMax);
    EXPECT_LT(flier.GetTransform().Position().y, flier.m_FlightHeightAbsoluteMax);
    EXPECT_FALSE(flier.m_WaterSplashParticles->IsPlaying());

    // A flier who only climbs and swoops, and never turns round, is praised too: at the third dip or climb.
    EXPECT_FALSE(test::IsTextShown("just like the birds"));
    head(-1);
    EXPECT_EQ(flier.Turns(), 0);
    EXPECT_EQ(flier.Dips() + flier.Climbs(), 3) << flier.Dips() << " dips, " << flier.Climbs() << " climbs";
    EXPECT_TRUE(test::IsTextShown("just like the birds"));
}

// Straight for the light, beating his wings all the way, he would be there in a dozen seconds.
TEST_P(FlightsTest, TheFreeFlightGivesHimTheSkyForAWhileBeforeTheCutsceneAndTheEnding)
{
    BootInto("Eternal");
    const float start = Time::Now();
    const std::string shining = "Follow the arrow";
    RunSeconds(15);
    EXPECT_NEAR(test::ProgressShown(), 0.25f, 0.04f) << "half the bar is the wait for the light";
    EXPECT_TRUE(RunUntil([&] { return test::IsTextShown(shining); }, 35)) << "the player is told where to go";
    EXPECT_GT(Time::Now() - start, 25);
    RunSeconds(12);
    EXPECT_TRUE(test::IsTextShown(shining)) << "what the arrow is for stays on the screen while he looks";
    EXPECT_GE(test::ProgressShown(), 0.49f) << "and the rest is the way to it";
    test::PlayEternal(*this);
    const CanvasGroup& glow = *SceneManager::FindObject("Glow")->GetComponent<CanvasGroup>();
    EXPECT_TRUE(RunUntil([&] { return glow.Alpha() > 0.5f; }, 0.5f)) << "the light that he flies into shows at once";
    ASSERT_NO_FATAL_FAILURE(ExpectTheArrivalToBeSeen());
    EXPECT_TRUE(RunUntil([] { return test::IsTextShown("kept a place for him"); }));
    EXPECT_TRUE(Reaches("Ending"));
}

// A mouse left to rest a little off the middle of the view must not carry him off in a slow circle, and the turn must
// begin just beyond that and grow gently towards the edge, so that steering by where the pointer rests can be done by
// hand: not nothing for a third of the way out and then a sudden turn. He leans with the pointer all the way.
TEST_F(GameTest, InTheFreeFlightAPointerRestingNearTheMiddleFliesHimStraightAndOneFurtherOutTurnsHimMore)
{
    BootInto("Eternal");
    const Transform& bird = The<EternalMrOmbry>().GetTransform();
    const auto turnOver = [&](Vector2 a_Pointer, float a_Seconds) {
        Point(a_Pointer, false);
        RunSeconds(0.3f);
        const Vector3 before = bird.Forward();
        const float height = bird.Position().y;
        RunSeconds(a_Seconds);
        EXPECT_NEAR(bird.Position().y, height, 0.5f) << "pointer at " << a_Pointer.x << ", " << a_Pointer.y;
        const Vector3 after = bird.Forward();
        return SignedDegrees(std::atan2(after.x, after.z) * RAD_TO_DEG - std::atan2(before.x, before.z) * RAD_TO_DEG);
    };
    EXPECT_NEAR(turnOver({0.6f, 0.42f}, 3), 0, 0.5f);
    EXPECT_LT(SignedDegrees(bird.EulerAngles().z), -4) << "he leans as the pointer goes out, though he does not turn";
    const float aLittleOut = turnOver({0.66f, 0.5f}, 1);
    EXPECT_GT(aLittleOut, 3);
    EXPECT_LT(aLittleOut, 12);
    const float halfWay = turnOver({0.8f, 0.5f}, 1), atTheEdge = turnOver({0.96f, 0.5f}, 1);
    EXPECT_GT(halfWay, 5);
    EXPECT_GT(atTheEdge, 2 * halfWay);
}

// A hand that looks at the arrow only every five seconds turns on for a while after the light has come ahead. The turn
// stops on the light, and he flies at it until the hand lets the turn go; then on into it.
TEST_P(FlightsTest, AHandThatGlancesAtTheArrowEveryFewSecondsIsNotCarriedPastTheLight)
{
    BootInto("Eternal");
    ASSERT_TRUE(RunUntil([] { return test::IsTextShown("Follow the arrow"); }, 35));
    const auto& flight = The<EternalMrOmbry>();
    const RectTransform& arrow = RectTransform::Of(*SceneManager::FindObject("Arrow"));
    const float halfWidth = RectTransform::Of(*SceneManager::FindObject("Light Pointer")).Size().x / 2;
    bool wasHeld = false;
    for (int glance = 0; glance < 12 && !flight.m_EndingCutscene->IsActiveSelf(); ++glance) {
        const float side = arrow.AnchoredPosition().x / halfWidth;
        const float steer = std::abs(side) < 0.15f ? 0 : std::copysign(0.75f, side);
        if (UsesPointer())
            Point({0.5f + 0.49f * steer, 0.5f}, m_Device == test::Device::Touch); // A finger steers only while down.
        else
            Steer({steer, 0});
        for (float seconds = 0; seconds < 5 && !flight.m_EndingCutscene->IsActiveSelf(); seconds += m_FrameTime) {
            RunFrames();
            wasHeld |= flight.IsHeldByBeacon();
        }
    }
    Release();
    EXPECT_TRUE(wasHeld) << "the light held him";
    EXPECT_TRUE(flight.m_EndingCutscene->IsActiveSelf()) << "within a minute of glances";
}

// High over the bay, or circling the lighthouse when it lights, he is shown with the lamp as he is told he is there.
TEST_P(FlightsTest, WhereverHeComesToTheLightTheWordsComeOverHimAndTheLighthouse)
{
    for (const test::Arrival arrival : {test::Arrival::High, test::Arrival::Circling}) {
        SCOPED_TRACE(arrival == test::Arrival::High ? "high" : "circling");
        BootInto("Eternal");
        if (arrival == test::Arrival::High) {
            ASSERT_TRUE(RunUntil([] { return test::IsTextShown("Follow the arrow"); }, 35));
        }
        test::PlayEternal(*this, arrival);
        ASSERT_NO_FATAL_FAILURE(ExpectTheArrivalToBeSeen());
    }
}

INSTANTIATE_TEST_SUITE_P(, FlightsTest, test::DeviceTest::AllDevices(), testing::PrintToStringParamName());

} // namespace
