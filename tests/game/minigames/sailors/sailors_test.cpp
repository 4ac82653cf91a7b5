/*
 * Flies the pelican through a scene of plain objects and checks when a flight is won, lost, blown
 * off course or made easier. Launch builds and starts the scene, and PutAt moves him to a chosen
 * spot and runs on so that the flight judges it. The outcome shows in the dialog's panels, which
 * HasWon and HasLost read, while HalfGap and RainYaw read what the flight does to its markers and
 * to the rain. Retry eases the next flight, and Reset takes the easing back.
 */
#include "engine/ui/canvas.h"
#include "game/minigames/sailors/sailors_dialog_window.h"
#include "game/minigames/sailors/sailors_mr_ombry.h"
#include "game/shell/overlay/ui_initializer.h"
#include "game/shell/ui/fade_in_out.h"
#include "tests/game/minigames/rules_test.h"

using namespace engine;
using namespace Corvel;
using test::IsNear;

namespace {

/// A windless flight of one second to a gap of 2 in a corridor of 20.
struct SailorsTest : test::RulesTest {
    // The tuning runs last in the builder, so it can override the values set here and reach the
    // dialog and its panels, yet it still comes before the first frame.
    void Launch(std::function<void(SailorsMrOmbry&)> a_Tune = [](SailorsMrOmbry&) {})
    {
        Start([=, this](SceneBuilder& a_Scene) {
            SceneObject& pelican = a_Scene.Add("Pelican");
            m_Animator = AddAnimator(pelican, {}, {"Flap"});
            auto& flight = *(m_Flight = pelican.AddComponent<SailorsMrOmbry>());
            flight.m_ForwardSpeed = flight.m_GoalDistance = flight.m_BoundaryDistance = 10;
            flight.m_MaxSidewaysAcceleration = 20;
            // These widths are measured from the middle: 1 means a gap from -1 to 1. A retry adds
            // the change of 1 until the end width caps it, which gives 1, 2, 2.5 and then 2.5
            // again.
            flight.m_StartGoalWidth = 1;
            flight.m_GoalWidthChange = 1;
            flight.m_EndGoalWidth = 2.5f;
            // A delay of 100 seconds outlasts the tests that keep it, so wind blows only where a
            // test shortens the delay or he misses the gap.
            flight.m_MinWindStartDelay = flight.m_MaxWindStartDelay = 100;
            flight.m_MissWindStrength = 5;
            flight.m_RainRotationRate = 900;
            flight.m_Camera = AddMainCamera(a_Scene, {0, 2, -5});
            // Both markers begin at x = 0, so the distance a test reads from them is the flight's
            // own doing.
            flight.m_LeftGoalMarker = a_Scene.Add("Left", {0, 1, 10}).GetTransform();
            flight.m_RightGoalMarker = a_Scene.Add("Right", {0, 1, 10}).GetTransform();
            flight.m_RainRotation = a_Scene.Add("Rain").GetTransform();
            flight.m_BlackScreen = a_Scene.Add<CanvasGroup>("Black").GetObject().AddComponent<FadeInOut>();
            flight.m_DialogWindow = m_Dialog = a_Scene.Add<SailorsDialogWindow>("Dialog");
            m_Dialog->m_SailorsMrOmbry = flight;
            m_Dialog->m_AttemptsToSkip = 2;
            // The loop takes the addresses of the dialog's references in order to fill them in.
            // The panels start inactive, so an active one later means that the dialog has shown
            // it.
            for (auto* panel : {&m_Dialog->m_TryAgain, &m_Dialog->m_Skip, &m_Dialog->m_Success})
                (*panel = m_Dialog->GetObject().AddChild("Panel"))->SetActive(false);

            // Asleep, so that it asks for no overlay.
            m_Dialog->m_UIInitializer = a_Scene.Add<UIInitializer>("Overlay");
            m_Dialog->m_UIInitializer->GetObject().SetActive(false);
            a_Tune(flight);
        });
        RunFrames();
    }

    Transform& Pelican() const { return m_Flight->GetTransform(); }
    float HalfGap() const { return m_Flight->m_RightGoalMarker->Position().x; }
    // The wind test compares this with plus or minus 90, so the angle has to keep its sign.
    float RainYaw() const { return SignedDegrees(m_Flight->m_RainRotation->EulerAngles().y); }
    bool HasWon() const { return m_Dialog->m_Success->IsActiveInHierarchy(); }
    bool HasLost() const { return m_Dialog->m_TryAgain->IsActiveInHierarchy(); }

    void PutAt(float a_X, float a_Z)
    {
        Pelican().SetPosition({a_X, 0, a_Z});
        RunFrames();
    }

    Ref<SailorsMrOmbry> m_Flight;
    Ref<SailorsDialogWindow> m_Dialog;
    Ref<Animator> m_Animator;
};

TEST_F(SailorsTest, TheEdgesOfTheGapAndOfTheCorridorAreOutsideThem)
{
    const struct {
        // Both limits are exclusive. At the goal, 0.99 wins and -1 is a miss, which is not yet a
        // loss because he is still inside the corridor. Beside the rocks, 9.99 is still free and
        // -10 has hit them.
        float x, z;
        bool won, lost;
    } cases[] = {{0.99f, 10, true, false}, {-1, 10, false, false}, {9.99f, 0, false, false}, {-10, 0, false, true}};
    for (const auto& [x, z, won, lost] : cases) {
        Launch();
        PutAt(x, z);
        EXPECT_EQ(std::pair(HasWon(), HasLost()), std::pair(won, lost)) << x;
    }

    // With a half gap of 50, x = 10 lies inside the gap and on the corridor's edge at once, so the
    // row shows which check wins.
    Launch([](SailorsMrOmbry& a_Flight) { a_Flight.m_StartGoalWidth = a_Flight.m_EndGoalWidth = 50; });
    PutAt(10, 10);
    EXPECT_TRUE(HasLost() && !HasWon()) << "The rocks come before the goal.";
}

TEST_F(SailorsTest, AMissIsBlownOutwardsUnlessItIsSteeredBackIntoTheGap)
{
    Launch();
    for (const float side : {-1, 1}) {
        // Just outside the widest half gap of 2.5, so he misses whatever the earlier retries have
        // added. From 2.6 to the rocks at 10 are 7.4 units, which a steady 5 per second squared
        // covers in about 1.7 seconds, within the 2 allowed.
        PutAt(2.6f * side, 10);
        ASSERT_TRUE(RunUntil([this] { return HasLost(); }, 2));
        EXPECT_GE(Pelican().Position().x * side, 10);
        m_Flight->Retry();
    }

    // Two retries have widened the half gap to 2.5 by now, so 4 is still a miss. Steering at up to
    // 20 outweighs the miss wind of 5 and brings him back.
    PutAt(4, 10);
    Hold(Key::Left, 1);
    EXPECT_TRUE(HasWon());

    // He flies on, out of the corridor too, until the black screen has gone again.
    PressKey(Key::Space);
    RunSeconds(3);
    EXPECT_TRUE(HasWon() && !HasLost());
    EXPECT_LT(Pelican().Position().x, -10);
    EXPECT_EQ(CountLogged("cheevo OUR_HERO"), 1);
    m_Flight->m_BlackScreen->FadeOut();
    EXPECT_FALSE(m_Flight->GetObject().IsActiveSelf());
}

TEST_F(SailorsTest, EachFlightIsKinderUpToALimitAndAResetStartsOver)
{
    Launch([](SailorsMrOmbry& a_Flight) {
        // At ten units a second the goal is ten seconds off, so no one-second measurement below
        // ends in a win or a miss.
        a_Flight.m_GoalDistance = 100;
        // Equal minimum and maximum leave no spread in the strength, so the drift can be
        // predicted. The strength falls by 3 a retry from 8 to 5, and then stops at 3 instead of
        // 2.
        a_Flight.m_StartMinWindStrength = a_Flight.m_StartMaxWindStrength = 8;
        a_Flight.m_EndMinWindStrength = a_Flight.m_EndMaxWindStrength = 3;
        a_Flight.m_WindStrengthChange = 3;
        a_Flight.m_MinWindStartDelay = a_Flight.m_MaxWindStartDelay = 0;
        a_Flight.m_MinWindEndDelay = a_Flight.m_MaxWindEndDelay = 5;
    });
    // Moved away on purpose: only a reset that restores the camera can satisfy the last check.
    m_Flight->m_Camera->GetTransform().SetPosition({9, 9, 9});
    // The second round starts from the easiest settings, so it passes only if Reset returns to a
    // half gap of 1 and a wind of 8.
    for (int round = 0; round < 2; ++round) {
        m_Flight->Reset();
        for (const auto& [halfGap, wind] : {std::pair{1.0f, 8}, {2, 5}, {2.5f, 3}, {2.5f, 3}}) {
            RunSeconds(1);
            const float drift = Pelican().Position().x;
            // From rest, a steady acceleration covers half its value in the first second: 8 gives
            // 4, 5 gives 2.5 and 3 gives 1.5. The side is left open, hence the absolute value, and
            // the rain and the flapping are then checked against the side he really drifted to.
            EXPECT_NEAR(std::abs(drift), wind / 2.0f, 0.1f);
            EXPECT_NEAR(RainYaw(), -90 * Sign(drift), 0.1f);
            EXPECT_EQ(m_Animator->GetBool("Flap"), drift > 0);
            EXPECT_EQ(HalfGap(), halfGap);
            EXPECT_TRUE(IsNear(m_Flight->m_LeftGoalMarker->Position(), {-halfGap, 1, 10}));
            m_Flight->Retry();
        }
    }
    EXPECT_TRUE(IsNear(m_Flight->m_Camera->GetTransform().Position(), {0, 2, -5}));
}

TEST_F(SailorsTest, GustsWithoutLengthOrWithoutStrengthLeaveHimAndTheRainStraight)
{
    for (const auto& [strength, seconds] : {std::pair{8.0f, 0.0f}, {0, 5}}) {
        Launch([=](SailorsMrOmbry& a_Flight) {
            a_Flight.m_StartMinWindStrength = a_Flight.m_StartMaxWindStrength = strength;
            a_Flight.m_MinWindStartDelay = a_Flight.m_MaxWindStartDelay = 0;
            a_Flight.m_MinWindEndDelay = a_Flight.m_MaxWindEndDelay = seconds;
        });
        RunSeconds(0.5f);
        // The comparison is exact, so a NaN from dividing by a zero length would fail here too.
        EXPECT_EQ(Pelican().Position().x, 0);
        EXPECT_TRUE(IsNear(m_Flight->m_RainRotation->Forward(), Vector3::FORWARD));
    }
}

TEST_F(SailorsTest, TheTryAgainButtonEasesTheFlightButCountsNoTryTowardsSkipping)
{
    Launch();
    PutAt(10, 0);
    // With the dialog disabled, the press of Space is left to the button alone.
    m_Dialog->SetEnabled(false);
    auto& button = m_Dialog->m_TryAgain->AddComponent<TryAgainButton>();
    button.sailorsMrOmbry = m_Flight;
    PressKey(Key::Space);
    EXPECT_FALSE(HasLost());
    EXPECT_EQ(HalfGap(), 2);
    PutAt(10, 0);
    EXPECT_TRUE(HasLost());
    // This is the second loss and the limit is 2, but the retry in between went through the
    // button, so skipping is not offered yet. A retry through the dialog below makes the
    // difference.
    EXPECT_FALSE(m_Dialog->m_Skip->IsActiveSelf());

    button.SetEnabled(false);
    m_Dialog->SetEnabled(true);
    PressKey(Key::Space);
    PutAt(10, 0);
    EXPECT_TRUE(m_Dialog->m_Skip->IsActiveInHierarchy());
}

TEST_F(SailorsTest, AMissingQuitButtonIsReportedAndTheOthersAreStillSwitched)
{
    Launch([this](SailorsMrOmbry&) { m_Dialog->m_QuitButtons = {nullptr, m_Dialog->m_TryAgain->AddChild("Quit")}; });
    PutAt(10, 0);
    RunFrames();
    // Exactly one error is accepted, although further frames ran after the loss, so the null entry
    // may not be reported again and again. The entry behind it must still be switched off.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::MatchesRegex(R"(Catching exception \[.+\]\.)")));
    EXPECT_FALSE(m_Dialog->m_QuitButtons[1]->IsActiveSelf());
}

} // namespace
