/*
 * Drives a live cheats panel with simulated mouse and keys, and checks the texts it shows, where
 * its widgets lie and what they write back. The fixture puts the panel on a screen of known scale.
 * A test adds widgets bound to a Variable, fetches them with Shown, which also brings the tab up
 * to date, and works them with ClickOn, Enter or Drag. The log of writes tells an entry that was
 * turned down from one that was passed on.
 */
#include "content/scenes/dev/tools/cheats_panel.h"

#include "framework/dev_tools/cheats/qnt_cheats_canvas.h"
#include "framework/dev_tools/cheats/qnt_cheats_widgets.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace QNT::Cheats;
using ::testing::ElementsAre;

namespace test {
namespace {

/// A value, and every write that a widget has made to it.
template <class T> struct Variable {
    // Both callbacks hold the address of this variable, so it must stay in place for as long as
    // the panel may call them.
    Getter<T> Get()
    {
        return [this] { return value; };
    }
    Setter<T> Set()
    {
        return [this](T a_New) { writes.push_back(value = a_New); };
    }

    T value{};
    std::vector<T> writes;
};

class CheatsPanelTest : public EngineTest {
public:
    CheatsPanelTest()
    {
        // Two pixels to a canvas unit.
        m_Options.width = 2560;
        m_Options.height = 1440;
        Start();
        m_Cheats = Instantiate(content::CheatsPanelTemplate()).RequireComponent<qntCheatsCanvas>();
    }

    template <class Widget> Widget& Shown(int a_Index = 0)
    {
        // Running frames alone does not fill the tab: the first test sees its label only after
        // this call. The index counts widgets of the asked type, and one that is not there throws.
        m_Cheats->UpdateTab();
        RunFrames(2);
        return *m_Cheats->m_TabContentParent->GetObject().GetComponentsInChildren<Widget>().at(a_Index);
    }

    void ClickOn(const UiComponent& a_Control) { Click(a_Control.GetRectTransform().ScreenRect().Centre()); }

    void Enter(const qntCheatsEntry& a_Widget, std::string_view a_Text)
    {
        ClickOn(a_Widget.InputField());
        // With the caret behind the last character, as many Backspaces as the text is long empty
        // the field. The length is read once, before the first of them shortens it.
        PressKey(Key::End);
        for (std::size_t left = a_Widget.InputField().GetText().size(); left > 0; --left)
            PressKey(Key::Backspace);
        TypeText(a_Text);
        RunFrames(3);
        PressKey(Key::Enter);
    }

    /// From a point of the panel, by canvas units.
    void Drag(Vector2 a_Anchor, Vector2 a_By)
    {
        RunFrames();
        const Rect panel = m_Cheats->m_Panel->ScreenRect();
        // The anchor is a share of the panel's size from its lower left corner, so {0.5, 0.95}
        // grips the middle of the strip along the top.
        const Vector2 from = panel.Min() + Scale(panel.Size(), a_Anchor);
        SetMouseButton(from, true);
        RunFrames();
        EXPECT_TRUE(m_Cheats->m_DragBackgroundBlocker->IsActiveSelf());
        // The offset comes in canvas units and the mouse moves in pixels, hence the doubling.
        MoveMouse(from + a_By * 2);
        RunFrames();
        SetMouseButton(from + a_By * 2, false);
        RunFrames();
        EXPECT_FALSE(m_Cheats->m_DragBackgroundBlocker->IsActiveSelf());
    }

    Ref<qntCheatsCanvas> m_Cheats;
};

TEST_F(CheatsPanelTest, ShowsOneTabAtATimeAndRemembersItAcrossAClear)
{
    const auto fill = [&] {
        m_Cheats->AddLabel("First page", "Zebra");
        // No tab is named here, and the label lands under General.
        m_Cheats->AddLabel("Second page");
        RunFrames();
    };
    fill();
    EXPECT_THAT(ShownTexts(), ElementsAre("Cheats", "Zebra", "General"));
    Shown<Text>();
    EXPECT_TRUE(IsTextShown("First page"));
    ClickOn(*m_Cheats->m_TabParent->Find("General")->GetObject().RequireComponent<qntCheatsButton>().m_Button);
    EXPECT_THAT(ShownTexts(), ElementsAre("Cheats", "Zebra", "General", "Second page"));

    m_Cheats->Clear();
    // Zebra is added first again, so a panel that fell back on its first tab would now show First
    // page.
    fill();
    Shown<Text>();
    EXPECT_THAT(ShownTexts(), ElementsAre("Cheats", "Zebra", "General", "Second page"));
}

TEST_F(CheatsPanelTest, ButtonsAndTogglesStackAndCallBack)
{
    int clicks = 0;
    Variable<bool> flag{true};
    m_Cheats->AddButton("Counts", [&] { ++clicks; });
    // A click on a button without a callback must pass without effect.
    m_Cheats->AddButton("Unbound", nullptr);
    m_Cheats->AddSpace();
    m_Cheats->AddToggle("Flag", flag.Get(), flag.Set());
    const auto& toggle = Shown<qntCheatsToggle>();
    const float row = toggle.RectTransform().Size().y;
    // Two rows and a gap of 50 lie above the toggle, and y grows upwards, which makes its offset
    // negative. The content is one row higher than that, for the toggle itself.
    EXPECT_EQ(toggle.RectTransform().AnchoredPosition().y, -2 * row - 50);
    EXPECT_EQ(Shown<qntCheatsContent>().ContentParent().SizeDelta(), (Vector2{0, 3 * row + 50}));

    ClickOn(Shown<qntCheatsButton>(0).Button());
    ClickOn(Shown<qntCheatsButton>(1).Button());
    ClickOn(toggle.Toggle());
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(flag.writes, ElementsAre(false));
}

TEST_F(CheatsPanelTest, FieldsShowLiveValuesAndPassOnWhatParses)
{
    Variable<int> count{3};
    Variable<float> speed{0.1f};
    Variable<std::string> name{"Old"};
    m_Cheats->AddIntField("Count", count.Get(), count.Set());
    m_Cheats->AddFloatField("Speed", speed.Get(), speed.Set());
    m_Cheats->AddStringField("Name", name.Get(), name.Set());
    // Changed behind the widget's back: 4 shows only if the field asks its getter after it was
    // added.
    count.value = 4;
    EXPECT_EQ(Shown<qntCheatsInputField>(0).InputField().GetText(), "4");
    EXPECT_EQ(Shown<qntCheatsInputField>(1).InputField().GetText(), "0.1");

    // A lone minus is no number and the last text is beyond the range of an int, so -17 is the one
    // write.
    for (const char* text : {"-17", "-", "99999999999"})
        Enter(Shown<qntCheatsInputField>(0), text);
    Enter(Shown<qntCheatsInputField>(1), "2.5");
    Enter(Shown<qntCheatsInputField>(2), " New ");
    EXPECT_THAT(count.writes, ElementsAre(-17));
    EXPECT_THAT(speed.writes, ElementsAre(2.5f));
    EXPECT_THAT(name.writes, ElementsAre(" New "));
}

TEST_F(CheatsPanelTest, SlidersRoundToEvenAndClampButLeaveAnUntouchedValueAlone)
{
    // 40 lies outside the slider's range of 0 to 10. Showing it must not write a clamped 10, which
    // would head the list of writes.
    Variable<int> whole{40};
    Variable<float> real{3};
    m_Cheats->AddIntSlider("Whole", whole.Get(), whole.Set(), 0, 10);
    m_Cheats->AddFloatSlider("Real", real.Get(), real.Set(), 2, 6);
    m_Cheats->AddFloatSlider("No range", real.Get(), real.Set(), 1, 1);
    // 3 lies a quarter of the way from 2 to 6. A range of no width has no such share, and answers
    // 0.
    EXPECT_EQ(Shown<qntCheatsSlider>(1).Slider().Value(), 0.25f);
    EXPECT_EQ(Shown<qntCheatsSlider>(2).Slider().Value(), 0);

    // A quarter of 10 is 2.5 and three quarters are 7.5; the even neighbours are 2 and 8. The
    // typed 12 is clamped to 10.
    Shown<qntCheatsSlider>(0).Slider().SetValue(0.25f);
    Shown<qntCheatsSlider>(0).Slider().SetValue(0.75f);
    Enter(Shown<qntCheatsSlider>(0), "12");
    EXPECT_THAT(whole.writes, ElementsAre(2, 8, 10));

    // A click on the middle gives 4, give or take a pixel, and -1.5 is clamped to 2. The slider
    // without a range shares this variable and must add no write of its own.
    ClickOn(Shown<qntCheatsSlider>(1).Slider());
    Enter(Shown<qntCheatsSlider>(1), "-1.5");
    EXPECT_THAT(real.writes, ElementsAre(::testing::FloatNear(4, 0.02f), 2));
}

// The title moves all four edges; a side or a corner moves only its own. The last two cases stop
// at a size of 500 by 500: dragged by 200 each way, the bottom left corner gets from -280, -270
// only to -220, -230.
TEST_F(CheatsPanelTest, IsDraggedByItsTitleAndResizedDownToItsMinimum)
{
    // The edges as left, bottom, right and top; they start at -280, -270, 280 and 270.
    const struct {
        Vector2 grip, by;
        std::array<float, 4> edges;
    } cases[] = {
        {{0.5f, 0.95f}, {30, -20}, {-250, -290, 310, 250}},
        {Anchor::RIGHT, {40, 40}, {-280, -270, 320, 270}},
        {Anchor::TOP, {40, 40}, {-280, -270, 280, 310}},
        {Anchor::TOP_LEFT, {-20, 10}, {-300, -270, 280, 280}},
        {Anchor::BOTTOM_LEFT, {200, 200}, {-220, -230, 280, 270}},
        {Anchor::TOP_RIGHT, {-200, -200}, {-280, -270, 220, 230}},
    };
    for (const auto& [grip, by, edges] : cases) {
        RectTransform& panel = *m_Cheats->m_Panel;
        // Each case starts again from the same size and place, so that the drags do not add up.
        panel.SetPlacement(Placement::Sized({560, 540}));
        Drag(grip, by);
        const Vector2 min = panel.AnchoredPosition() - panel.Size() / 2, max = min + panel.Size();
        EXPECT_EQ((std::array{min.x, min.y, max.x, max.y}), edges);
    }
}

} // namespace
} // namespace test
