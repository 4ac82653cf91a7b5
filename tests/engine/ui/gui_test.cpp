/*
 * Drives a window of immediate-mode controls with simulated mouse input and checks its texts,
 * clicks, position and pixels. ToolWindow redraws itself in OnGui and keeps the outcome in its
 * fields, which the tests read between frames. The second test covers a control drawn outside the
 * pass and an exception thrown inside a window.
 */
#include "engine/ui/immediate/gui.h"
#include "tests/support/pictures.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace test;

namespace {

struct ToolWindow : Component {
    void OnGui() override
    {
        // The returned rectangle feeds the next call; without storing it the window could neither
        // grow nor stay where it was dragged.
        m_Rect = Gui::LayoutWindow(
            7, m_Rect,
            [this](int) {
                Gui::LayoutLabel("<Color=Red>Broken</Color>");
                m_Clicks += Gui::LayoutButton("Go");
                Gui::SetEnabled(false);
                // Counts 100, so a click that reached the disabled button would make the total 102
                // instead of 2.
                m_Clicks += 100 * Gui::LayoutButton("Off");
                Gui::SetEnabled(true);
                Gui::DragWindow();
                if (m_Throws)
                    throw std::runtime_error("in a window");
            },
            "Tools");
    }

    Rect m_Rect{20, 30, 200, 40};
    int m_Clicks = 0;
    bool m_Throws = false;
};

using GuiTest = EngineTest;

TEST_F(GuiTest, AWindowGrowsTakesClicksAndIsDragged)
{
    Start();
    const auto& window = Spawn<ToolWindow>();
    RunFrames(3);
    EXPECT_THAT(GuiTexts(), testing::ElementsAre("Tools", "Broken", "Go", "Off"));
    EXPECT_GT(window.m_Rect.height, 90);

    Click(GuiCentreOf("Go"));
    Click(GuiCentreOf("Off"));
    Tap(GuiCentreOf("Go"));
    EXPECT_EQ(window.m_Clicks, 2);

    const Vector2 grip = GuiCentreOf("Broken");
    SetMouseButton(grip, true);
    RunFrames();
    MoveMouse(grip + Vector2{300, -100});
    RunFrames(2);
    // The mouse's y axis points up and the window's points down: a move by (300, -100) takes (20,
    // 30) to (320, 130).
    EXPECT_EQ(window.m_Rect.Min(), (Vector2{320, 130}));

    const Vector2 button = GuiCentreOf("Go");
    const Color shown = DrawPicture(*this)->GetPixel(int(button.x) - 60, int(button.y));
    EXPECT_TRUE(IsNear(shown, Gui::Skin().m_Button.background));
}

TEST_F(GuiTest, MisuseIsAnErrorAndTheNextPassStillDraws)
{
    Start();
    EXPECT_THROW(Gui::Label({0, 0, 10, 10}, "outside the pass"), std::logic_error);
    auto& window = Spawn<ToolWindow>();
    window.m_Throws = true;
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("in a window")));
    window.m_Throws = false;
    RunFrames();
    EXPECT_EQ(GuiTexts().size(), 4);

    const GuiStyle& label = Gui::Skin().GetStyle("Label");
    // The narrow width costs exactly one more line, and a line is as high as the font size.
    EXPECT_EQ(label.CalcHeight("some words to wrap", 80) - label.CalcHeight("some words to wrap", 800), label.fontSize);
}

} // namespace
