/*
 * Tests buttons, toggles, sliders, input fields and scroll lists through simulated mouse, finger,
 * keyboard and pad input. The fixture sets the input map before it starts the engine and then
 * makes a canvas, on which controls are placed by name; CentreOf turns such a name into a point to
 * press. Each button from AddButton appends its name to m_Clicks, so one string shows which
 * buttons were clicked and in what order. Input takes effect only when frames run, so the helpers
 * and tests run frames between one step and the next.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/user_interface.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace test;

namespace {

struct ControlsTest : EngineTest {
    ControlsTest()
    {
        m_Game.inputMap = UiInputMap();
        Start();
        m_Root = AddCanvas();
    }

    static SceneObject& AddCanvas()
    {
        SceneObject& root = Spawn<Canvas>().GetObject();
        root.AddComponent<GraphicRaycaster>();
        return root;
    }

    // Makes an image of 200 by 60 around the position and puts the control on the same object, so
    // the control has an area to be hit. Without a parent it goes on the fixture's canvas.
    template <class T> T& AddControl(std::string a_Name, Vector2 a_Position = {}, SceneObject* a_Parent = nullptr)
    {
        Image& image = AddRectangle<Image>(a_Parent ? *a_Parent : *m_Root, a_Name,
                                           Placement::At(Anchor::CENTRE, a_Position, {200, 60}));
        T& control = image.GetObject().AddComponent<T>();
        // Lays the control out, so that its place on the screen is known when the caller asks for
        // it.
        RunFrames();
        return control;
    }

    Button& AddButton(std::string a_Name, Vector2 a_Position = {}, SceneObject* a_Parent = nullptr)
    {
        Button& button = AddControl<Button>(a_Name, a_Position, a_Parent);
        // The name is captured by value because the listener outlives this call.
        button.m_OnClick.Subscribe([this, a_Name] { m_Clicks += a_Name; });
        return button;
    }

    void DragMouse(Vector2 a_From, Vector2 a_To)
    {
        // Press, move and release each get a frame of their own. Within one frame the press and
        // the release could not be seen at two different places.
        SetMouseButton(a_From, true);
        RunFrames();
        MoveMouse(a_To);
        RunFrames();
        SetMouseButton(a_To, false);
        RunFrames();
    }

    Ref<SceneObject> m_Root;
    std::string m_Clicks;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseOnOneButton)
{
    const Button& button = AddButton("a");
    AddButton("b", {300, 0});

    Click(CentreOf("a"));
    // The mouse still rests on the button after the click.
    EXPECT_EQ(button.State(), ControlState::Highlighted);
    EXPECT_TRUE(UserInterface::IsPointerOverUi());
    // Pressed on one button and released on another: neither is clicked, so m_Clicks holds only
    // the click before and the tap after.
    DragMouse(CentreOf("a"), CentreOf("b"));
    Tap(CentreOf("a"));
    RunFrames();
    EXPECT_EQ(button.State(), ControlState::Normal) << "a lifted finger does not hover";
    Click({5, 5});
    EXPECT_FALSE(UserInterface::IsPointerOverUi());
    EXPECT_EQ(m_Clicks, "aa");
}

TEST_F(ControlsTest, EverySwitchKeepsInputFromAButton)
{
    Button& button = AddButton("a");
    button.m_SelectByDefault = true;
    auto& group = m_Root->AddComponent<CanvasGroup>();
    SceneObject& dialog = AddCanvas();
    AddRectangle<Image>(dialog, "Backdrop");
    dialog.SetActive(false);

    // For each switch, true means that input reaches the button. The dialog works the other way
    // round, as its backdrop covers the button while it is shown.
    const std::function<void(bool)> switches[] = {
        [&](bool a_On) { button.SetInteractable(a_On); },
        [&](bool a_On) { group.SetInteractable(a_On); },
        [&](bool a_On) { m_Root->GetComponent<Canvas>()->SetEnabled(a_On); },
        [&](bool a_On) { UserInterface::SetInputModuleEnabled(a_On); },
        [&](bool a_On) { dialog.SetActive(!a_On); },
    };
    for (const auto& turn : switches) {
        // Off comes first and on last, so each switch is left on and only one at a time is off.
        for (const bool on : {false, true}) {
            m_Clicks.clear();
            turn(on);
            Click(CentreOf("a"));
            button.Select();
            PressKey(Key::Enter);
            // The mouse click and the Enter key give one "a" each. When the switch is off, neither
            // may come through.
            EXPECT_EQ(m_Clicks, on ? "aa" : "") << "switch " << &turn - switches;
        }
    }
}

TEST_F(ControlsTest, APadWalksToTheNearestUsableButton)
{
    AddButton("a", {0, 200}).m_SelectByDefault = true;
    // It is the nearest below "a" but cannot be used, so the walk has to pass over it.
    AddButton("off", {0, 100}).SetInteractable(false);
    AddButton("aside", {260, 110});
    AddButton("b", {0, 0});
    const VirtualPad pad;
    RunFrames();
    EXPECT_EQ(SelectedName(), "a");

    // "b" lies straight below at a distance of 200; "aside" is 90 lower but 260 to the side.
    PressButton(pad, PadButton::Down);
    PressButton(pad, PadButton::South);
    PressButton(pad, PadButton::Right);
    // Nothing lies further right, so the selection stays on "aside" and the next press clicks it.
    PressButton(pad, PadButton::Right);
    PressButton(pad, PadButton::South);
    EXPECT_EQ(m_Clicks, "baside");

    // Moving the mouse gives up the selection; the next press of the pad only brings back the
    // default one.
    MoveMouse(CentreOf("b"));
    RunFrames();
    EXPECT_EQ(SelectedName(), "");
    PressButton(pad, PadButton::South);
    EXPECT_EQ(SelectedName(), "a");
    EXPECT_EQ(m_Clicks, "baside") << "the press that brings the selection back presses nothing";
}

// As the cards of a gallery are laid out: the second row is shorter and stands between the first row's cards.
TEST_F(ControlsTest, ArrowsKeepToTheRowOfAGridWhoseRowsAreStaggered)
{
    for (int card = 0; card < 3; ++card)
        AddButton("a" + std::to_string(card), {210.0f * float(card), 0});
    Button& first = AddButton("b0", {105, -70});
    AddButton("b1", {315, -70});
    // To the right of b0, a1 is closer (105 across, 70 up) than b1 (210 across). The row must win
    // over the distance.
    first.Select();
    PressKey(Key::Right);
    EXPECT_EQ(SelectedName(), "b1");
    PressKey(Key::Right);
    EXPECT_EQ(SelectedName(), "a2") << "past the row's end, the nearest ahead";
    PressKey(Key::Left);
    EXPECT_EQ(SelectedName(), "a1");
}

TEST_F(ControlsTest, AButtonInTheWorldIsClickedWhereTheCameraShowsIt)
{
    Camera& camera = Spawn<Camera>();
    camera.GetObject().SetTag(MAIN_CAMERA_TAG);
    m_Root->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    m_Root->GetTransform().SetPositionAndRotation({3, 1, 8}, Quaternion::Euler(0, 30, 0));
    // At this scale the button is 2 by 0.6 in the world. Around the height 1 it reaches up to 1.3,
    // so a tap at 1.5 misses and one at 1.2 hits.
    m_Root->GetTransform().SetLocalScale(Vector3::ONE * 0.01f);
    AddButton("a");

    Tap(camera.WorldToScreenPoint({3, 1.5f, 8}).XY());
    EXPECT_EQ(m_Clicks, "");
    Tap(camera.WorldToScreenPoint({3, 1.2f, 8}).XY());
    EXPECT_EQ(m_Clicks, "a");
}

TEST_F(ControlsTest, SlidersAndTogglesAnswerPointerAndKeys)
{
    Slider& slider = AddControl<Slider>("slider");
    Toggle& toggle = AddControl<Toggle>("toggle", {0, -100});
    std::vector<float> values;
    slider.m_OnValueChanged.Subscribe([&](float a_Value) { values.push_back(a_Value); });

    // The slider is 200 wide: 50 left of its centre is a quarter of the way, 0.25. The drag ends
    // far outside it, and the value must still follow and stop at 1.
    DragMouse(CentreOf("slider") - Vector2{50, 0}, CentreOf("slider") + Vector2{400, 200});
    slider.Select();
    // The value is already at its end, so nothing is reported. The Left key then takes one step of
    // 0.1, which gives the third value, 0.9.
    PressKey(Key::Right);
    PressKey(Key::Left);
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 1, testing::FloatEq(0.9f)));

    // Down does not change a slider that lies across; it moves the selection on to the toggle.
    PressKey(Key::Down);
    PressKey(Key::Enter);
    EXPECT_TRUE(toggle.IsOn());
    Click(CentreOf("toggle"));
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ControlsTest, AnInputFieldFiltersEditsAndReportsWhenItIsLeft)
{
    InputField& field = AddControl<InputField>("field");
    field.m_TextComponent = AddRectangle<Text>(field.GetObject(), "Text");
    // It stands where the Left key would move the selection, so the test also shows that a field
    // being edited keeps that key for its caret.
    AddButton("left", {-300, 0});
    std::vector<std::string> edits;
    field.m_OnEndEdit.Subscribe([&](const std::string& a_Text) { edits.push_back(a_Text); });
    // Starts each round from an empty field, with a click to begin editing.
    const auto type = [&](InputContentType a_Type, std::string_view a_Text) {
        field.m_ContentType = a_Type;
        field.SetText("");
        Click(CentreOf("field"));
        TypeText(a_Text);
        RunFrames();
    };

    type(InputContentType::Standard, "aéb");
    PressKey(Key::Left);
    // The caret stands after "é", which takes two bytes in UTF-8; both must go at once to leave
    // "ab".
    PressKey(Key::Backspace);
    EXPECT_TRUE(IsTextShown("ab"));
    PressKey(Key::Enter);
    // The "x", the second point and the minus sign that is not in front are dropped, which leaves
    // "-1.50".
    type(InputContentType::DecimalNumber, "-1x.5.-0");
    Click({5, 5});
    type(InputContentType::IntegerNumber, "4.2");
    EXPECT_EQ(field.GetText(), "42");
    // Escape gives back the text from before the edit, here the empty one, and that is what gets
    // reported.
    PressKey(Key::Escape);
    EXPECT_THAT(edits, testing::ElementsAre("ab", "-1.50", ""));
}

TEST_F(ControlsTest, DraggingAListByAButtonScrollsItAndPressesNothing)
{
    ScrollRect& scroll = AddControl<ScrollRect>("scroll");
    scroll.GetObject().AddComponent<RectMask>();
    // The content is 260 high in a view of 60, so it can scroll by 200.
    SceneObject& content = AddRectangle(scroll.GetObject(), "Content", Placement::Strip(1, 0, 260));
    scroll.m_Content = RectTransform::Of(content);
    AddButton("top", {0, 100}, &content);
    AddButton("bottom", {0, -100}, &content);
    // "top" lies 30 below the upper edge of the content, which is the middle of the view at the
    // start.
    const Vector2 middle = CentreOf("top");

    // This button is still below the view, where the mask hides it, so the click must not reach
    // it.
    Click(CentreOf("bottom"));
    // 20 of the 200 that can be scrolled are a tenth, which takes the position from 1 at the top
    // to 0.9.
    DragMouse(middle, middle + Vector2{0, 20});
    EXPECT_EQ(m_Clicks, "");
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.9f);

    TurnWheel(-50);
    RunFrames(2);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
    // The content has moved up by its full 200, so "bottom" now lies where "top" was.
    Click(middle);
    EXPECT_EQ(m_Clicks, "bottom");
}

} // namespace
