/*
 * Opens and closes the screens and popups of the DevScreens scene by pointer and by keys, and
 * checks which buttons and texts can be reached at each step. The constructor starts the scene, so
 * a test begins with it on show.
 */
#include "app/corvel_game.h"
#include "engine/ui/canvas.h"
#include "framework/event_system/popups/qnt_dialog.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace test;

namespace {

struct DevScreensTest : EngineTest {
    DevScreensTest()
    {
        m_Game = app::DefineGame();
        m_Options.startScene = "DevScreens";
        Start();
        RunFrames();
    }

    // The half second lets a screen finish moving in or out before the next button is looked for.
    void Use(const std::string& a_Button)
    {
        ASSERT_TRUE(CanUse(a_Button)) << a_Button;
        Click(CentreOf(a_Button));
        RunSeconds(0.5f);
    }
};

TEST_F(DevScreensTest, EveryScreenOpensAndClosesByPointer)
{
    for (const std::string parent : {"Stay", "Disable", "Hide", "Remove"}) {
        Use("Open " + parent);
        Use("Open Child");
        // Stay is the one kind whose parent can still be used beneath its child.
        EXPECT_EQ(CanUse("Close " + parent), parent == "Stay") << parent;
        Use("Close Child");
        // A removed parent does not come back when its child closes, so it has no button left to
        // press.
        if (parent != "Remove")
            Use("Close " + parent);
        EXPECT_FALSE(CanUse("Open Child")) << parent;
    }

    for (const char* button : {"Toggle Sub-screens", "Open page 2", "Open page 3", "Close page 3"})
        Use(button);
    EXPECT_TRUE(CanUse("Close page 2"));
    EXPECT_FALSE(CanUse("Open page 2"));
    Use("Toggle Sub-screens");
    EXPECT_FALSE(CanUse("Close page 2"));

    for (const auto& [button, words] :
         {std::pair("Wait popup", "One moment"), {"Message popup", "Counting"}, {"Reload", "Loading"}}) {
        Use(button);
        EXPECT_TRUE(IsTextShown(words));
        // Use() has already run 0.5 s, so the words must last at least that long and be gone by
        // 1.7 s.
        RunSeconds(1.2f);
        EXPECT_FALSE(IsTextShown(words));
    }
    EXPECT_TRUE(CanUse("Reload"));
}

TEST_F(DevScreensTest, APopupTakesTheKeysFromTheScreenBehindIt)
{
    for (int row = 0; row < 5; ++row)
        PressKey(Key::Down);
    PressKey(Key::Enter);
    ASSERT_TRUE(IsTextShown("Is the tide coming in?"));
    for (const Key key : {Key::Left, Key::Right, Key::Enter})
        PressKey(key);
    EXPECT_EQ(CountLogged("The answer was no."), 1);
    EXPECT_FALSE(IsTextShown("Is the tide coming in?"));

    QNT::EventSystem::qntDialog::DisplayDialog("Note", "Only this");
    RunFrames();
    EXPECT_EQ(ShownTexts().back(), "Close");
    EXPECT_FALSE(IsTextShown("Yes"));
    PressKey(Key::Enter);
    EXPECT_FALSE(IsTextShown("Only this"));
}

TEST_F(DevScreensTest, TheGamesTweensCarryAScreenInFromItsClosedLook)
{
    // Click() and not Use(), whose half second would carry the screen past the closed look checked
    // here.
    Click(CentreOf("Open Remove"));
    const auto* group = SceneManager::FindObject("Remove(Clone)")->GetComponentInChildren<CanvasGroup>();
    const Transform& panel = group->GetTransform();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(IsNear(panel.LocalPosition(), {0, -160, 0}));
    EXPECT_TRUE(IsNear(panel.LocalScale(), Vector3::ONE * 0.6f));

    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(IsNear(panel.LocalPosition(), {}));
    EXPECT_TRUE(IsNear(panel.LocalScale(), Vector3::ONE));
}

} // namespace
