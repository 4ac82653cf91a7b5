/*
 * Tests the windows drawn by the immediate GUI: the grid, the log, button menus and subtitles. A
 * test opens or changes windows, runs frames, and then compares the texts and rectangles of the
 * last pass, which are listed in the order of drawing. The screen size is fixed by the fixture
 * because many checks use exact pixels. Several tests change windows from inside a drawing pass or
 * a callback, where the window list must stay usable.
 */
#include "engine/ui/immediate/gui.h"
#include "framework/dev_tools/console/qnt_cheats_menu.h"
#include "framework/dev_tools/console/qnt_log_window.h"
#include "framework/dev_tools/qnt_debug.h"
#include "framework/dev_tools/subtitles/qnt_subtitles.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace QNT;
using namespace QNT::Subtitles;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace test {
namespace {

class ConsoleTest : public EngineTest {
public:
    ConsoleTest()
    {
        // At 1920 by 1080 a cell of the three by three grid measures 640 by 360.
        m_Options.width = 1920;
        m_Options.height = 1080;
        m_Game.scenes = {{"scPreMainMenu", [](SceneBuilder&) {}}, {"Other", [](SceneBuilder&) {}}};
        Start();
    }

    std::vector<std::string> NextPass()
    {
        RunFrames();
        return GuiTexts();
    }

    void ClickButton(std::string_view a_Text)
    {
        // The button has to be drawn before its centre can be found, so frames run first.
        RunFrames(2);
        Click(GuiCentreOf(a_Text));
    }

    void Load(std::string_view a_Scene)
    {
        SceneManager::Load(a_Scene);
        RunFrames();
    }
};

struct NamedWindow : qntConsoleWindow {
    // Registers itself on construction, so a local variable is enough to show a window.
    explicit NamedWindow(std::string a_Name) : name(std::move(a_Name)) { InitWindow(); }

    Rect DrawWindow(Rect a_Rect) override
    {
        Gui::Label(a_Rect, name);
        // Lets a test close or change windows in the middle of a pass.
        whileDrawn();
        return a_Rect;
    }

    std::string name;
    std::function<void()> whileDrawn = [] {};
};

struct OpenCheatsMenu : qntCheatsMenu {
    using qntCheatsMenu::GetCheatsMenu;
};

TEST_F(ConsoleTest, WindowsTakeTheirCellOfTheGrid)
{
    NamedWindow window("A");
    // Without a chosen position the window takes the top right cell, which begins at 2 * 640 =
    // 1280.
    EXPECT_EQ(window.CurrentRect(), (Rect{1280, 0, 640, 360}));
    const std::pair<ConsolePosition, Vector2> cells[] = {{ConsolePosition::CENTRE_MIDDLE, {640, 360}},
                                                         {ConsolePosition::BOTTOM_LEFT, {0, 720}},
                                                         {ConsolePosition(9), {0, 0}}};
    for (const auto& [position, corner] : cells) {
        window.WindowPosition = position;
        window.SetupCustomRect({1, 2, 3, 4});
        // Calling this again works out the rectangle from the position and discards the custom
        // one. It does not register the window twice, as the single "A" below shows.
        window.InitWindow();
        EXPECT_EQ(window.CurrentRect(), (Rect{corner.x, corner.y, 640, 360}));
    }
    EXPECT_THAT(NextPass(), ElementsAre("A"));
}

TEST_F(ConsoleTest, WindowsMayGoDuringAPassAndTheirIdsAreNotReused)
{
    NamedWindow a("A"), b("B"), c("C");
    // A is already being drawn and finishes, B is skipped although its turn was still to come, and
    // C is not disturbed.
    a.whileDrawn = [&] {
        a.ShutDown();
        b.ShutDown();
    };
    EXPECT_THAT(NextPass(), ElementsAre("A", "C"));
    EXPECT_EQ(b.WindowID(), -1);

    // A, B and C had the ids 1 to 3. B gets 4 and not its old 2, and is now drawn after C.
    b.InitWindow();
    EXPECT_EQ(c.WindowID(), 3);
    EXPECT_EQ(b.WindowID(), 4);
    // This temporary is destroyed at the end of the statement and has to take itself off the list,
    // or the next pass would use a dead window.
    NamedWindow("Destroyed while registered");
    Load("Other");
    EXPECT_THAT(NextPass(), ElementsAre("C", "B"));
}

TEST_F(ConsoleTest, LogLinesStackAndExpireInGameTime)
{
    qntLogWindow& log = qntDebug::LogWindow();
    // The log is half the screen wide and centred: (1920 - 960) / 2 is 480. While it has no lines,
    // not even its title is drawn.
    EXPECT_EQ(log.CurrentRect(), (Rect{480, 720, 960, 360}));
    EXPECT_THAT(NextPass(), IsEmpty());

    // The first line lasts one second, and the negative duration keeps the second line for good.
    log.Print("Two\nlines", 1);
    log.Print("Stays", -1);
    RunSeconds(0.9f);
    ASSERT_THAT(GuiTexts(), ElementsAre("QNT Console Log", "Two\nlines", "Stays"));
    // Entry 0 is the title. The lines start 20 pixels inside the window, and each begins where the
    // one above it ends, however tall that is.
    const Rect first = Gui::LastPass()[1].rect, second = Gui::LastPass()[2].rect;
    EXPECT_EQ(first.Min(), (Vector2{500, 740}));
    EXPECT_EQ(second.y, first.Max().y);
    EXPECT_GT(first.height, second.height);

    RunSeconds(0.2f);
    EXPECT_THAT(GuiTexts(), ElementsAre("QNT Console Log", "Stays"));
}

TEST_F(ConsoleTest, TheFrontDoorsOfThisBuildOpenNoWindow)
{
    // In this build these calls do nothing: adding returns -1, and no console object is created.
    qntDebug::LogWarning("Text");
    qntDebug::LogError("Text");
    EXPECT_EQ(qntCheatsMenu::AddButton([] {}, "Button"), -1);
    EXPECT_EQ(qntCheatsMenu::AddHeader("Header"), -1);
    EXPECT_THAT(NextPass(), IsEmpty());
    EXPECT_EQ(SceneManager::FindObject("QNT Console"), nullptr);
}

TEST_F(ConsoleTest, ButtonsAreKnownByTheirActions)
{
    qntControlWindow window("Title", ConsolePosition::TOP_LEFT, 0);
    int clicks = 0;
    const qntControlWindow::Action count = [&] { ++clicks; };
    EXPECT_EQ(window.AddHeader("Header", true, 1), 0);
    EXPECT_EQ(window.AddButton(count, "Count", true, 1), 1);
    // The action identifies the button, so the second call returns the existing index and the
    // label stays Count. A header is recognised by its text in the same way.
    EXPECT_EQ(window.AddButton(count, "Again", true, 1), 1);
    EXPECT_EQ(window.AddHeader("Header", false, 2), 0);

    ClickButton("Count");
    // The second click must have no effect. Entry 1 of the pass is the header, which stays enabled
    // while the button is not.
    window.SetButtonState(count, false);
    ClickButton("Count");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Gui::LastPass()[1].enabled);

    // Only 0 and 1 are valid here. Other indices log an error and remove nothing.
    window.RemoveControlAt(2);
    window.RemoveControlAt(-1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[2]"), HasSubstr("[-1]")));
    window.RemoveButton(count);
    EXPECT_EQ(window.GetControlAt(1), nullptr);
    EXPECT_THAT(NextPass(), ElementsAre("Title", "Header"));
}

TEST_F(ConsoleTest, AButtonMayEmptyItsWindowWhichThenCloses)
{
    qntControlWindow window("Title", ConsolePosition::TOP_LEFT, 0);
    const auto removeAll = [&] {
        // Removing the first control moves the others down, so index 0 is enough to empty the
        // window. The button whose action is running is among those removed.
        while (window.GetControlAt(0))
            window.RemoveControlAt(0);
    };
    window.AddButton(removeAll, "Remove all", true, 1);
    window.AddHeader("Below", true, 1);
    ClickButton("Remove all");
    RunFrames(2);
    EXPECT_THAT(GuiTexts(), IsEmpty());
    // A window without controls is taken off the list, which its id of -1 shows.
    EXPECT_EQ(window.WindowID(), -1);
}

TEST_F(ConsoleTest, LeavingThePreMainMenuAfterStartUpDropsWhatIsNotPersistent)
{
    qntControlWindow window("Title", ConsolePosition::TOP_LEFT, 0);
    window.AddHeader("Kept", true, 1);
    window.AddHeader("Dropped", false, 1);
    // This first departure comes during start-up, so both headers survive it.
    Load("Other");
    EXPECT_EQ(CountLogged("Changed: [scPreMainMenu Index: 0] is current and [Other Index: 1] is next"), 1);
    // After this time start-up is over, and the next departure drops the header that was added
    // without the persistent flag.
    RunSeconds(2.1f);
    Load("scPreMainMenu");
    EXPECT_THAT(NextPass(), ElementsAre("Title", "Kept", "Dropped"));
    Load("Other");
    EXPECT_THAT(NextPass(), ElementsAre("Title", "Kept"));

    // A disposed window no longer listens: four scene changes are made, but only three are logged.
    window.Dispose();
    Load("Other");
    EXPECT_EQ(CountLogged("Active Scene Changed"), 3);
}

TEST_F(ConsoleTest, NumberedMenusStackAndCloseWhenOnlyTheirCloseButtonIsLeft)
{
    // These two menus hold nothing but their close button, so they vanish from the pass. They
    // still count for the place of the third, which lands at 216.
    OpenCheatsMenu::GetCheatsMenu(7);
    OpenCheatsMenu::GetCheatsMenu(8);
    qntControlWindow& third = OpenCheatsMenu::GetCheatsMenu(9, "Third");
    EXPECT_FLOAT_EQ(third.CurrentRect().y, 216);
    third.AddHeader("Header", true, 1);
    RunFrames();
    EXPECT_THAT(NextPass(), ElementsAre("Third", "Close Menu", "Header"));

    ClickButton("Close Menu");
    EXPECT_THAT(NextPass(), IsEmpty());
    // The number leads to the same menu object, which opens again with its title and header kept.
    EXPECT_EQ(&OpenCheatsMenu::GetCheatsMenu(9), &third);
    EXPECT_THAT(NextPass(), ElementsAre("Third", "Close Menu", "Header"));
}

TEST_F(ConsoleTest, SubtitlesStackFromEitherEdge)
{
    qntSubtitles::ShowSubtitle("Old");
    qntSubtitles::ShowSubtitle("New");
    // By default the older line is on top and the newer one follows below it.
    ASSERT_THAT(NextPass(), ElementsAre("Old", "New"));
    EXPECT_EQ(Gui::LastPass()[0].rect.Min(), (Vector2{484, 720}));
    EXPECT_EQ(Gui::LastPass()[1].rect.y, Gui::LastPass()[0].rect.Max().y);

    GuiSkin& skin = Resources::Create<GuiSkin>();
    // Without a margin the background covers exactly the window: half the width and a quarter of
    // the height, 270 pixels.
    skin.m_Box.margin = {};
    qntSubtitles::SetGUISkin(&skin);
    qntSubtitles::SetBackgroundDrawMethod(SubtitleBoxSetup::BACKGROUND_WINDOW_ONLY, SubtitlePosition::BOTTOM);
    ASSERT_THAT(NextPass(), ElementsAre("", "Old", "New"));
    EXPECT_EQ(Gui::LastPass()[0].rect, (Rect{480, 720, 960, 270}));
    // From the bottom the order turns round: the older line ends at 720 + 270 = 990 and the newer
    // one sits above it.
    EXPECT_EQ(Gui::LastPass()[1].rect.Max(), (Vector2{1442, 990}));
    EXPECT_EQ(Gui::LastPass()[2].rect.Max().y, Gui::LastPass()[1].rect.y);

    // Deleting also drops the skin, the background and the position, so the next subtitle starts
    // at the top again.
    qntSubtitles::Delete();
    qntSubtitles::ShowSubtitle("Fresh");
    ASSERT_THAT(NextPass(), ElementsAre("Fresh"));
    EXPECT_EQ(Gui::LastPass()[0].rect.y, 720);
}

TEST_F(ConsoleTest, ASubtitleKeepsTheMarginsThatItWasAddedWith)
{
    GuiSkin& skin = Resources::Create<GuiSkin>();
    skin.m_Label.margin = {};
    qntSubtitles::SetGUISkin(&skin);
    qntSubtitles::SetCustomRect({100, 50, 400, 200});

    int calls = 0;
    qntSubtitleInfo passing("Passing", -1);
    passing.Callback = [&] { ++calls; };
    qntSubtitles::ShowSubtitle(passing);
    // The margins change between the two additions. The first line keeps its 2 pixels and starts
    // at 102, while the second starts at 100 + 30 = 130 and is 12 - 2 = 10 pixels taller.
    qntSubtitles::GetSubtitleWindow().SetMargins(30, 12);
    qntSubtitles::ShowSubtitle("Indented");
    ASSERT_THAT(NextPass(), ElementsAre("Passing", "Indented"));
    EXPECT_EQ(Gui::LastPass()[0].rect.x, 102);
    EXPECT_EQ(Gui::LastPass()[1].rect.x, 130);
    EXPECT_FLOAT_EQ(Gui::LastPass()[1].rect.height, Gui::LastPass()[0].rect.height + 10);

    EXPECT_THAT(NextPass(), ElementsAre("Indented")) << "A negative duration does not make a line permanent.";
    // The callback runs when the line goes, even though it was shown for a single pass.
    EXPECT_EQ(calls, 1);
}

TEST_F(ConsoleTest, ASubtitlesCallbackRunsOnceAndMayChangeTheWindow)
{
    int calls = 0;
    qntSubtitles::ShowSubtitle("First", 1, [&] {
        ++calls;
        // This clears the list from within the callback of one of its own lines. The other line
        // goes without its callback, otherwise the count would rise by 10.
        qntSubtitles::ClearAllSubtitles();
        // Next appears after about one second, so it is still there at 1.5 and gone at 2.5. Its
        // callback deletes the whole subtitle window while that window is handling it.
        qntSubtitles::ShowSubtitle("Next", 1, qntSubtitles::Delete);
    });
    qntSubtitles::ShowSubtitle("Cleared", 1, [&] { calls += 10; });
    RunSeconds(1.5f);
    EXPECT_THAT(GuiTexts(), ElementsAre("Next"));
    RunSeconds(1);
    EXPECT_THAT(GuiTexts(), IsEmpty());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace test
