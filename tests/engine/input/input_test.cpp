/*
 * Feeds made-up keyboard, mouse, touch and gamepad events to the engine and reads them back
 * through raw input and mapped actions. Events are queued first and take effect only when a frame
 * runs, so the number of frames between two checks is part of what is tested. The fixture fills
 * the action map before it starts the engine, and each test then acts on the default player.
 */
#include "engine/input/input.h"
#include "engine/input/input_mapping.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

struct InputTest : test::EngineTest {
    void SetUp() override
    {
        m_Game.inputMap = {
            {"Jump", {.keys = {Key::Space}, .buttons = {PadButton::South}}},
            {"Climb", {.keys = {Key::Up}, .negativeKeys = {Key::Down}, .stick = PadAxis::LeftY}},
            {"Click", {.press = Binding::Press::LeftButton}},
            {"Press", {.press = Binding::Press::LeftButtonOrFinger}},
            {"Erase", {.keyChord = {Key::LeftControl, Key::Delete}}},
        };
        Start();
    }

    static InputPlayer& Player() { return InputMapping::Player(); }
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen)
{
    // All four changes arrive before one frame, yet each must be seen: they are spread out at one
    // change a frame, giving two presses and two releases.
    for (const bool down : {true, false, true, false})
        test::SetKey(Key::Space, down);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Player().GetButtonDown("Jump") ? "v" : Player().GetButtonUp("Jump") ? "^" : "-";
    }
    EXPECT_EQ(seen, "v^v^-");
    // A misspelt action name throws; it does not read as a button that is up.
    EXPECT_THROW(Player().GetButton("Jmup"), std::invalid_argument);
}

TEST_F(InputTest, QuickTapsThatArriveAsRepeatsAreTapsButAHeldKeyOnlyRepeatsHoweverSoon)
{
    // Writes one sign a frame: v for a press, ^ for a release, - for neither. A press hides a
    // release in the same frame.
    const auto watch = [&](int a_Frames) {
        std::string seen;
        for (int frame = 0; frame < a_Frames; ++frame) {
            RunFrames();
            seen += Player().GetButtonDown("Jump") ? "v" : Player().GetButtonUp("Jump") ? "^" : "-";
        }
        return seen;
    };
    test::SetKey(Key::Space, true);
    test::TapAgainAtOnce(Key::Space);
    test::TapAgainAtOnce(Key::Space);
    test::SetKey(Key::Space, false);
    // One press and two quick taps make three presses, each with its own release, so six frames
    // pass before the quiet one.
    EXPECT_EQ(watch(7), "v^v^v^-");

    // A keyboard may repeat sooner than any hand taps; no wait at all is the hardest case.
    test::SetKey(Key::Space, true);
    EXPECT_EQ(watch(1), "v");
    for (int repeat = 0; repeat < 5; ++repeat) {
        test::RepeatKey(Key::Space);
        // A repeat of a held key must give neither a press nor a release.
        EXPECT_EQ(watch(1), "-");
    }
    EXPECT_TRUE(Player().GetButton("Jump"));

    // A release that comes on its own is no tap of the next repeat, whichever key it was.
    test::SetKey(Key::Up, true);
    test::SetKey(Key::Up, false);
    // The release just before this repeat belongs to another key, so it must not turn the repeat
    // into a new tap of Space.
    test::RepeatKey(Key::Space);
    EXPECT_EQ(watch(3), "---");
    EXPECT_TRUE(Player().GetButton("Jump"));
}

TEST_F(InputTest, AMouseThatLiesInTheWindowAsItOpensHasNotMoved)
{
    test::MouseEnters({300, 200});
    RunFrames();
    EXPECT_EQ(Input::MousePosition(), (Vector2{300, 200}));
    // The first position known also becomes the previous one, so opening the window gives no false
    // movement.
    EXPECT_EQ(Input::PreviousMousePosition(), Input::MousePosition());
    test::MoveMouse({310, 200});
    RunFrames();
    EXPECT_EQ(Input::PreviousMousePosition(), (Vector2{300, 200}));

    // A mouse that comes back in has been moved, though not by the first news of it.
    test::MouseEnters({500, 100});
    test::MoveMouse({520, 100});
    RunFrames();
    // Movement is counted from where the mouse came back in: 520 - 500 = 20, and not 210 from
    // where it was last seen at 310.
    EXPECT_EQ(Input::MousePosition() - Input::PreviousMousePosition(), (Vector2{20, 0}));
}

TEST_F(InputTest, KeysEaseAnAxisButNotItsRawValueAndAChordNeedsAllItsKeys)
{
    test::SetKey(Key::Down, true);
    test::SetKey(Key::Delete, true);
    RunFrames(2);
    EXPECT_EQ(Player().GetAxisRaw("Climb"), -1);
    // After two frames the eased value is still on its way down: below the frame before, but short
    // of -1.
    EXPECT_THAT(Player().GetAxis("Climb"), AllOf(Gt(-1), Lt(Player().GetAxisPrev("Climb"))));
    EXPECT_FALSE(Player().GetButton("Erase"));
    // The chord names the left Control key, but the right one completes it too.
    test::SetKey(Key::RightControl, true);
    RunSeconds(0.5f);
    EXPECT_EQ(Player().GetAxis("Climb"), -1);
    EXPECT_TRUE(Player().GetButton("Erase"));
}

TEST_F(InputTest, APressIsSeenWhereItHappenedAndAMouseIsNoTouch)
{
    test::SetMouseButton({100, 50}, true);
    // The move comes after the press in the same frame. It is held back for one frame, so that the
    // press is read at the place where it happened, and then shows as a step of (200, 10).
    test::MoveMouse({300, 60});
    RunFrames();
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 50}));
    EXPECT_TRUE(Player().GetButtonDown("Click") && Player().GetButtonDown("Press"));
    EXPECT_TRUE(Input::Touches().empty());
    RunFrames();
    EXPECT_EQ(Input::MousePosition() - Input::PreviousMousePosition(), (Vector2{200, 10}));
}

TEST_F(InputTest, TheFirstFingerHoldsThePointerButNoMouseButton)
{
    const auto phases = [] {
        std::vector<TouchPhase> all;
        // Touches are listed in the order in which the fingers came down, which the phase checks
        // rely on.
        for (const Touch& touch : Input::Touches())
            all.push_back(touch.phase);
        return all;
    };
    test::FingerDown({320, 180}, 41);
    test::FingerDown({640, 360}, 7);
    RunFrames();
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_EQ(Input::MousePosition(), (Vector2{320, 180}));
    EXPECT_TRUE(Player().GetButton("Press") && !Player().GetButton("Click") && Input::AnyKeyDown());

    test::FingerUp({320, 360}, 41);
    RunFrames();
    // A lifted finger stays in the list for one frame as Ended and is gone in the next.
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    EXPECT_TRUE(Input::Pointer().WentUp());
    RunFrames();
    // Fingers get small numbers of their own in place of the device's 41 and 7, and the second
    // keeps number 1 after the first has left.
    EXPECT_THAT(Input::Touches(), ElementsAre(Field(&Touch::fingerId, 1)));
}

TEST_F(InputTest, APadWorksFromPluggingInAndLetsGoOfEverythingWhenPulledOut)
{
    std::string events;
    InputMapping::OnControllerConnected().Subscribe([&](const ControllerStatus&) { events += "+"; });
    InputMapping::OnControllerAboutToDisconnect().Subscribe([&](const ControllerStatus& a_Status) {
        // A question mark means that the pad can still be found while listeners are told that it
        // is about to go.
        events += InputMapping::FindController(a_Status.type, a_Status.id) ? "?" : "!";
    });
    InputMapping::OnControllerDisconnected().Subscribe([&](const ControllerStatus&) { events += "-"; });
    // A frame runs before the pad exists, so it is plugged in during play and not found at the
    // start.
    RunFrames();
    const test::VirtualPad pad;
    RunFrames();
    pad.SetStick({0, 0.15f});
    pad.SetButton(PadButton::South, true);
    RunFrames();
    EXPECT_TRUE(Player().GetButtonDown("Jump"));
    // A tilt of 0.15 reads as nothing. The later 0.6 reading as 0.5 fits a dead zone of 0.2 with
    // the rest stretched to full range: (0.6 - 0.2) / 0.8.
    EXPECT_EQ(Player().GetAxis("Climb"), 0);
    pad.SetStick({0, 0.6f});
    RunFrames();
    EXPECT_NEAR(Player().GetAxis("Climb"), 0.5f, 0.001f);

    // Takes the pad from this player only; the system player goes on seeing its held button.
    Player().ClearJoysticks();
    RunFrames();
    EXPECT_TRUE(!Player().GetButton("Jump") && InputMapping::SystemPlayer().GetButton("Jump"));

    // The button is still down as the pad goes, so its release has to come from the unplugging.
    pad.Unplug();
    RunFrames();
    EXPECT_EQ(events, "+?-");
    EXPECT_FALSE(InputMapping::SystemPlayer().GetButton("Jump"));
    EXPECT_THAT(InputMapping::Joysticks(), IsEmpty());
}

} // namespace
