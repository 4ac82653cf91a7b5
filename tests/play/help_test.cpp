/*
 * Checks that help holds the game while it is open and that the input which closes it does not
 * reach the game beneath. Most tests open help by key, try something that would change the game,
 * close help, and then repeat the input to show that it works again. The others cover the dialog
 * for a lost controller, which comes before help, and the room that the help texts have.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/cockles/cockles_collectible.h"
#include "game/minigames/feeding/feeding_fish.h"
#include "game/shell/controllers/controller_connection_handler.h"
#include "game/shell/input/input_extender.h"
#include "tests/play/game_test.h"

using namespace engine;
using namespace test;

namespace {

struct HelpTest : GameTest {
    HelpTest() { m_Device = Device::Keyboard; }

    void OpenHelp(Key a_Key = Key::H, std::string_view a_Heading = "Cockles")
    {
        // Help counts as open once its heading is shown. The assertion ends only this method, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        PressKey(a_Key);
        ASSERT_TRUE(RunUntil([&] { return IsTextShown(a_Heading); }, 1));
    }

    // Looks at this moment without waiting, unlike Reaches.
    static bool IsPlaying(std::string_view a_Scene) { return SceneManager::ActiveScene().Name() == a_Scene; }
};

TEST_F(HelpTest, TheKeysThatOpenHelpOrGoBackCloseItFirst)
{
    BootInto("Cockles");
    struct Closing {
        Key open, close;
        const char* name;
    };
    // Each round must leave help closed and the scene running, for the next one opens help again
    // from there.
    for (const auto& [open, close, name] : {Closing{Key::H, Key::Escape, "H, Esc"},
                                            {Key::H, Key::H, "H, H"},
                                            {Key::F1, Key::F1, "F1, F1"},
                                            {Key::H, Key::Backspace, "H, Backspace"},
                                            {Key::F1, Key::Enter, "F1, Enter"}}) {
        ASSERT_NO_FATAL_FAILURE(OpenHelp(open)) << name;
        RunSeconds(1);
        PressKey(close);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsTextShown("Cockles")) << name;
        // Help may be gone because the key left the whole scene, so the scene is checked as well.
        ASSERT_TRUE(IsPlaying("Cockles")) << name;
    }

    // With help closed, the same keys do what they always did.
    PressKey(Key::Escape);
    EXPECT_TRUE(Reaches("Title"));
}

TEST_F(HelpTest, WhileHelpIsOpenThePelicansWaitAndTheKeyThatClosesItThrowsNothing)
{
    BootInto("Feeding");
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(OpenHelp(Key::H, "Feeding time"));
    // Taken only once help is open, since the clock still runs until then.
    const float now = Time::Now();
    for (const Key key : {Key::Left, Key::Down})
        SetKey(key, true);
    RunSeconds(6);
    Release();
    // Exact equality is meant: a single frame of game time would show.
    EXPECT_EQ(Time::Now(), now) << "game time stands still";
    EXPECT_TRUE(IsTextShown("Feeding time")) << "it does not close by itself";

    for (const auto& [key, name] : {std::pair{Key::Space, "Space"}, {Key::Enter, "Enter"}}) {
        // Held for half a second and watched for another half after it is lifted, so a fish taken
        // on the press, during the hold or on the release is noticed.
        SetKey(key, true);
        RunSeconds(0.5f);
        SetKey(key, false);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsTextShown("Feeding time"));
        EXPECT_TRUE(SceneManager::FindComponents<Corvel::FeedingFish>().empty()) << name << " took a fish";
        // Space has closed help, so it is opened again for Enter. After Enter it stays closed,
        // which the checks below need.
        if (key == Key::Space)
            OpenHelp(Key::F1, "Feeding time");
    }
    EXPECT_GT(Time::Now(), now);

    // Shows that Space does take a fish here; without this, the empty lists above could pass with
    // a key that does nothing.
    PressKey(Key::Space);
    EXPECT_EQ(SceneManager::FindComponents<Corvel::FeedingFish>().size(), 1u) << "afterwards, Space takes a fish";
}

TEST_F(HelpTest, TheRescueWaitsBehindItsHelpAndGoesOnAfterIt)
{
    BootInto("Sailors");
    ASSERT_NO_FATAL_FAILURE(OpenHelp(Key::H, "The rescue"));
    RunSeconds(8);
    EXPECT_FALSE(IsTextShown("Blown off course"));
    PressKey(Key::Escape);
    ASSERT_TRUE(IsPlaying("Sailors"));
    // The mouse is held at the right edge, halfway up, until the message comes. That proves the
    // rescue runs again, and that the message missing above could have appeared.
    Point({0.99f, 0.5f}, true);
    EXPECT_TRUE(RunUntil([] { return IsTextShown("Blown off course"); }, 20)) << "steered onto the rocks";
    Release();
}

// Help covers the whole screen, and a tap anywhere on it closes it.
TEST_F(HelpTest, TheTapThatClosesHelpDigsNothing)
{
    // Replaces the constructor's Keyboard, and must do so before the boot.
    m_Device = Device::Touch;
    BootInto("Cockles");
    const auto inView = [](const Corvel::CocklesCollectible* a_Hole) {
        return Camera::Main()->WorldToViewportPoint(a_Hole->GetTransform().Position()).XY();
    };
    const auto holes = SceneManager::FindComponents<Corvel::CocklesCollectible>();
    const auto seen = std::ranges::find_if(holes, [&](const Corvel::CocklesCollectible* a_Hole) {
        // Takes a hole well inside the view: one at (0.7, 0.6) is about 0.22 from the middle and
        // will do, one at (0.9, 0.5) is 0.4 away and will not.
        return Distance(inView(a_Hole), {0.5f, 0.5f}) < 0.3f;
    });
    ASSERT_NE(seen, holes.end());
    const auto& hole = **seen;
    // Worked out once and used for both taps, so the same place is touched with help open and with
    // it closed.
    const Vector2 overHole = inView(&hole);
    const auto tap = [&] {
        Point(overHole, true);
        RunFrames(3);
        Point(overHole, false);
        RunSeconds(0.5f);
    };

    // Opened by its button, as a player with only a touch screen has no H key.
    Use("Help");
    ASSERT_TRUE(RunUntil([&] { return IsTextShown("Cockles"); }, 1));
    RunSeconds(0.5f);
    tap();
    ASSERT_FALSE(IsTextShown("Cockles"));
    // The tap lay right over the hole, so a step of 0 means that help kept it to itself.
    EXPECT_EQ(hole.InteractionStep(), 0);

    tap();
    EXPECT_EQ(hole.InteractionStep(), 1) << "afterwards, a tap digs";
}

TEST_F(HelpTest, ALostControllersDialogOutranksHelp)
{
    BootInto("Cockles");
    ASSERT_NO_FATAL_FAILURE(OpenHelp());
    // Brings up the dialog directly, as this keyboard test has no pad to unplug.
    Corvel::ControllerConnectionHandler::Instance()->SetConnectedUIState(false);
    RunSeconds(0.5f);
    ASSERT_TRUE(IsTextShown("Please reconnect and Press A"));
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    // Escape would close help if the dialog were not in front.
    EXPECT_TRUE(IsTextShown("Cockles")) << "a key at the dialog does not close help";
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Corvel::InputExtender::RecievingInput());

    const VirtualPad pad;
    AnswerWithPad(pad);
    ASSERT_FALSE(IsTextShown("Please reconnect"));
    EXPECT_TRUE(IsTextShown("Cockles"));
    // Dialog and help both stop the game. When the dialog goes, time and input must stay stopped
    // until help is closed too.
    EXPECT_EQ(Time::Scale(), 0) << "help still holds the game";
    EXPECT_FALSE(Corvel::InputExtender::RecievingInput());

    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsTextShown("Cockles"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Corvel::InputExtender::RecievingInput());
    ASSERT_TRUE(IsPlaying("Cockles"));
}

// Each way of playing has a row of help, and a row set smaller than its neighbours, to fit, reads as of less account:
// every row, and the opening words over them, fit at their own size in both languages. The tumble's rows stand in for
// the toboggan's in its own scene.
TEST_F(HelpTest, EveryRowOfHelpAndEveryOpeningFitsAtItsOwnSizeInBothLanguages)
{
    int checked = 0;
    ForEachText({"Swimming", "DunesRoll"}, [&](const char* a_Scene, std::string_view, Text& a_Text) {
        // Openings count only on the help page; texts with such a term elsewhere are passed over.
        if (a_Text.Term().find(".help.") == std::string_view::npos &&
            !(a_Text.Term().ends_with(".opening") && IsUnder(a_Text, "Help page")))
            return;
        SCOPED_TRACE(testing::Message() << a_Scene << ": \"" << a_Text.GetText() << "\"");
        ++checked;
        // Fitting is off while measuring, as shrinking would hide a text that is too large.
        a_Text.m_Fit = TextFit::None;
        EXPECT_LE(a_Text.TextSize().y, a_Text.GetRectTransform().Size().y);
        // The width has one unit to spare, the height none.
        EXPECT_LE(a_Text.TextSize().x, a_Text.GetRectTransform().Size().x + 1);
        a_Text.m_Fit = TextFit::Shrink;
    });
    // Makes 156 in all. The count keeps the test from passing because the filter matched too few
    // texts, and has to change when a row or an opening is added.
    EXPECT_EQ(checked, 2 * 2 * (30 + 9)) << "thirty rows and nine openings in each scene and language";
}

} // namespace
