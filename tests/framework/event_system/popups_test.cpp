#include "framework/event_system/popups/popup_canvases.h"
#include "framework/event_system/popups/popup_screens.h"
#include "framework/event_system/popups/qnt_dialog.h"
#include "tests/framework/event_system/screen_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace test;
using namespace QNT::EventSystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PopupTest = ScreenTest;

TEST_F(PopupTest, WithoutAssetsOneWindowStandsInForEveryKind)
{
    Start();
    qntDialog::DisplayWaitDialog(2);
    RunSeconds(1.9f);
    EXPECT_THAT(GuiTexts(), ElementsAre("TEMP POPUP WINDOW", "Waiting..."));
    RunSeconds(0.2f);
    EXPECT_THAT(GuiTexts(), IsEmpty());

    std::string answer;
    // The window shows one dialog at a time: the second replaces this one and must survive the
    // scene load.
    qntDialog::DisplayDialog("Old", "Replaced");
    qntDialog::DisplayDialog(
        "Tide", "In?", "Yes", [&] { answer += "yes"; }, "No", [&] { answer += "no"; });
    SceneManager::Load("Test");
    RunFrames(3);
    EXPECT_THAT(GuiTexts(), ElementsAre("Tide", "In?", "Yes", "No"));
    Click(GuiCentreOf("No"));
    RunFrames();
    EXPECT_EQ(answer, "no");
    EXPECT_THAT(GuiTexts(), IsEmpty());

    const auto close = qntDialog::DisplayWaitDialog("Rowing");
    RunSeconds(5);
    // "Tide" is left over from the dialog before, as a wait dialog sets the message but not the
    // title.
    EXPECT_THAT(GuiTexts(), ElementsAre("Tide", "Rowing"));
    close();
    RunFrames();
    EXPECT_THAT(GuiTexts(), IsEmpty());

    // A dialog given no buttons gets one for closing.
    qntDialog::DisplayDialog("Note", "Read me");
    RunFrames(2);
    Click(GuiCentreOf("CLOSE DIALOG"));
    RunFrames();
    EXPECT_THAT(GuiTexts(), IsEmpty());
}

TEST_F(PopupTest, APopupClosesByItsActionItsDelayOrAChild)
{
    m_Game.resources.Add<qntEventUI_PopupWaitScreenObject>(
        "W", [](qntEventUI_Screen& a_Screen) { GiveTemplate<qntEventUI_PopupWaitCanvas>(a_Screen); });
    Start();

    const auto close = qntDialog::DisplayWaitDialog();
    EXPECT_EQ(Listed(), "W");
    close();
    EXPECT_EQ(Listed(), "");

    qntDialog::DisplayWaitDialog(1);
    RunSeconds(0.9f);
    EXPECT_EQ(Listed(), "W");
    RunSeconds(0.2f);
    EXPECT_EQ(Listed(), "");

    qntDialog::DisplayWaitDialog(1);
    // Opening A as a child of the popup closes the popup at once, before its second is up, and A
    // stays open without it.
    MakeScreen("A").Open(Resources::Load<qntEventUI_Screen>("W"));
    EXPECT_EQ(Listed(), "A");
}

TEST_F(PopupTest, TheWrongKindOfCanvasIsAnErrorAndLeavesNothingOpen)
{
    // A button popup is given the canvas of a wait popup. The error has to name the canvas type it
    // needed, and the half-opened screen must not stay in the list.
    m_Game.resources.Add<qntEventUI_PopupButtonScreenObject>(
        "B", [](qntEventUI_Screen& a_Screen) { GiveTemplate<qntEventUI_PopupWaitCanvas>(a_Screen); });
    Start();
    qntDialog::DisplayDialog("Header", "Message");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("qntEventUI_PopupButtonCanvas")));
    EXPECT_EQ(Listed(), "");
}

} // namespace
