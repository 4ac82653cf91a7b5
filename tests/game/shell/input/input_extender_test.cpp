/*
 * Feeds simulated keys, mouse buttons, fingers and joysticks to the engine and checks what the
 * static input queries and the swipe control make of them. The fixture sets the input map before
 * the engine starts. Simulated events are read after a frame has run, and swipe directions are
 * gathered in a list that the tests compare as a whole.
 */
#include "game/shell/input/input_extender.h"

#include "engine/input/input_mapping.h"
#include "game/shell/input/directed_swipe_control.h"
#include "tests/support/engine_test.h"

using namespace Corvel;
using namespace engine;
using namespace testing;

namespace {

struct InputExtenderTest : test::EngineTest {
    void SetUp() override
    {
        m_Game.inputMap = {{"Swipe", {.press = Binding::Press::LeftButton}}, {"Horizontal", {.keys = {Key::Right}}}};
        Start();
    }

    void AddSwipeControl(float a_Threshold)
    {
        auto& control = Spawn<DirectedSwipeControl>();
        control.m_SwipeDetectionThreshold = a_Threshold;
        control.AddListener([this](Vector3 a_Direction) { m_Swipes.push_back(a_Direction); });
    }

    std::vector<Vector3> m_Swipes;
};

TEST_F(InputExtenderTest, TheSwitchMutesActionsButNotThePointer)
{
    // No player exists straight after the start, and queries must answer false then instead of
    // failing.
    EXPECT_EQ(InputExtender::Player(), nullptr);
    EXPECT_FALSE(InputExtender::GetButton("Swipe"));
    test::SetKey(Key::Right, true);
    // The key is held for two frames so that the previous frame's axis is positive as well, which
    // GetAxis2DPrev needs.
    RunFrames(2);
    test::SetMouseButton({10, 20}, true);
    test::FingerDown({640, 360});
    RunFrames();
    // No frame runs inside the loop, so both rounds look at the same press and the switch must
    // work at once. Mouse and touch queries ignore it, and the finger's position wins over the
    // mouse's at {10, 20}.
    for (const bool receiving : {true, false}) {
        InputExtender::SetRecievingInput(receiving);
        EXPECT_EQ(InputExtender::GetButtonDown("Swipe"), receiving);
        EXPECT_EQ(InputExtender::GetButton("Swipe"), receiving);
        EXPECT_EQ(InputExtender::GetAxisRaw("Horizontal"), float(receiving));
        EXPECT_EQ(InputExtender::GetAxis2D("Horizontal", "Swipe").x > 0, receiving);
        EXPECT_EQ(InputExtender::GetAxis2DPrev("Horizontal", "Swipe").x > 0, receiving);
        EXPECT_TRUE(InputExtender::GetAnyMouseButton() && InputExtender::GetTouchDown());
        EXPECT_EQ(InputExtender::GetTouchOrMouseScreenPosition(), (Vector2{640, 360}));
    }
}

TEST_F(InputExtenderTest, TouchQueriesSpeakOfTheMostRecentFingerOrOfTheOneNamed)
{
    EXPECT_EQ(InputExtender::GetMostRecentTouchId(), -1);
    EXPECT_FALSE(InputExtender::GetTouchUp());
    test::FingerDown({320, 180}, 0);
    RunFrames();
    // One finger lands in the same frame as the other lifts. Without an id the answers are about
    // finger 1, which is down and not up; with id 0 they are about the finger that left. An id
    // that is not in use gives a zero position, not that of the latest finger.
    test::FingerDown({640, 360}, 1);
    test::FingerUp({320, 180}, 0);
    RunFrames();
    EXPECT_TRUE(InputExtender::GetTouchDown() && !InputExtender::GetTouchDown(0));
    EXPECT_TRUE(!InputExtender::GetTouchUp() && InputExtender::GetTouchUp(0));
    EXPECT_EQ(InputExtender::GetTouchScreenPosition(), (Vector2{640, 360}));
    EXPECT_EQ(InputExtender::GetTouchScreenPosition(5), Vector2{});
}

TEST_F(InputExtenderTest, AConnectionGivesPlayerZeroEveryJoystick)
{
    const test::VirtualPad first;
    RunFrames();
    // Taking the first joystick away shows that the next connection hands over both, not just the
    // new one. The count is taken inside the handler, so the joysticks must be assigned by the
    // time it runs.
    InputExtender::Player()->ClearJoysticks();
    std::size_t joysticks = 0;
    InputExtender::ControllerConnectedAction().Subscribe(
        [&] { joysticks = InputExtender::Player()->Joysticks().size(); });
    const test::VirtualPad second;
    RunFrames();
    EXPECT_EQ(joysticks, 2u);
    EXPECT_EQ(CountLogged("Id = 1 Type = Joystick"), 1);
}

TEST_F(InputExtenderTest, ASwipeFiresOnceAndOnlyWhenItGoesFarEnough)
{
    AddSwipeControl(50);
    test::SetMouseButton({100, 100}, true);
    // This stops one pixel short of the threshold, and movement after the release must not be
    // added to it.
    test::MoveMouse({149, 100});
    test::SetMouseButton({149, 100}, false);
    test::MoveMouse({400, 100});
    RunFrames(5);
    EXPECT_THAT(m_Swipes, IsEmpty());

    test::SetMouseButton({100, 100}, true);
    // The offset {30, 40} is exactly 50 long, which is enough, and has the direction {0.6, 0.8}.
    // The far-off release that follows must not fire a second swipe.
    test::MoveMouse({130, 140});
    RunFrames(3);
    test::SetMouseButton({500, 500}, false);
    RunFrames(2);
    test::FingerDown({640, 360}, 3);
    test::MoveFinger({640, 180}, 3);
    RunFrames(4);
    EXPECT_THAT(m_Swipes, ElementsAre(Vector3{0.6f, 0.8f, 0}, Vector3::DOWN));
}

// A click has not moved at all, but a distance of 0 already reaches a threshold of 0, and the
// direction of no movement is zero.
TEST_F(InputExtenderTest, WithoutAThresholdASwipeFiresAtOnceWithNoDirection)
{
    AddSwipeControl(0);
    Click({100, 100});
    EXPECT_THAT(m_Swipes, ElementsAre(Vector3::ZERO));
}

} // namespace
