/*
 * Builds the template for the cheats panel: a canvas with a draggable, resizable panel, a strip of
 * tabs and a space for pages. `BuildPanel` makes the frame and hands the canvas further templates,
 * one for each kind of row and one for a page. Each row builder attaches a widget component to its
 * root, adds the controls and stores references to them in the widget. The row builders share
 * helpers for the placement, the label, the control's face and the text entry, so that the kinds
 * of row line up.
 */
#include "content/scenes/dev/tools/cheats_panel.h"

#include "content/ui/widgets.h"
#include "engine/ui/controls/scroll_rect.h"
#include "framework/dev_tools/cheats/qnt_cheats_canvas.h"
#include "framework/dev_tools/cheats/qnt_cheats_widgets.h"

using namespace engine;
using namespace QNT::Cheats;

namespace content {
namespace {

using namespace theme;

constexpr float ROW_HEIGHT = 52, ROW_GAP = 8, CORNER_RADIUS = 12, MARGIN = 20;
constexpr float TITLE_HEIGHT = 48, HANDLE_SIZE = 20;
constexpr TextStyle WIDGET_TEXT{"Quicksand:bold", 19, INK, 1.2f};

/// The part of a row between two fractions of its width.
constexpr Placement Span(float a_From, float a_To)
{
    // The anchors stretch with the row, and the negative size takes the gap off its height: 52 - 8
    // = 44. Rows can therefore be stacked edge to edge and still look apart.
    return {.anchorMin = {a_From, 0}, .anchorMax = {a_To, 1}, .sizeDelta = {0, -ROW_GAP}};
}

// Expects a root that already has a `RectTransform`. The row is a strip at the top of its parent
// with a fixed height.
template <class Element> Element& MakeRow(SceneObject& a_Root)
{
    auto& element = a_Root.AddComponent<Element>();
    element.m_RectTransform = RectTransform::Of(a_Root);
    element.m_RectTransform->SetPlacement(Placement::Strip(1, 0, ROW_HEIGHT));
    return element;
}

template <class Widget> Widget& MakeLabelledRow(SceneObject& a_Root)
{
    auto& widget = MakeRow<Widget>(a_Root);
    // The label ends at 33% of the width and the controls start at 35%, which leaves a narrow gap
    // at any panel size.
    widget.m_Text = AddText(a_Root, "", Span(0, 0.33f), WIDGET_TEXT, Anchor::LEFT);
    return widget;
}

/// Gives a control a flat face that darkens under the pointer.
void AddFace(Selectable& a_Control)
{
    Image& face = AddShape(a_Control.GetObject(), "Face", Placement::Fill(), SHADED_PAPER, CORNER_RADIUS);
    // The face covers the whole control, so it is what the pointer hits.
    face.m_RaycastTarget = true;
    // Keeps directional navigation of the UI from stepping onto the cheats' controls.
    a_Control.m_Navigable = false;
    a_Control.AddStateGraphic(face, {.highlighted = SHADED_PAPER.Shaded(0.94f), .pressed = CORAL});
}

// Nests a text in a masked window inside the field. The text neither shrinks nor wraps, so a long
// value stays on one line and the window cuts it off, 10 short of either side. The caret is a
// child of the text and so moves along with it.
InputField& AddEntry(SceneObject& a_Row, const Placement& a_Placement)
{
    auto& field = AddRectangle<InputField>(a_Row, "Entry", a_Placement);
    AddFace(field);
    SceneObject& window =
        AddRectangle<RectMask>(field.GetObject(), "Window", Placement::Fill(10, 0, 10, 0)).GetObject();
    Text& text = AddText(window, "", Placement::Fill(), WIDGET_TEXT, Anchor::LEFT);
    text.m_Fit = TextFit::None;
    text.m_Wrap = false;
    field.m_TextComponent = text;
    field.m_Caret = AddShape(text.GetObject(), "Caret", Placement::At(Anchor::LEFT, {}, {2, 24}), DEEP_CORAL);
    return field;
}

// A label has no widget component, so it bypasses `MakeRow` and sets the same strip itself. Its
// text sits on the root and not on a child.
void BuildLabel(SceneObject& a_Root)
{
    RectTransform::Of(a_Root).SetPlacement(Placement::Strip(1, 0, ROW_HEIGHT));
    auto& text = a_Root.AddComponent<Text>();
    text.m_Font = WIDGET_TEXT.font;
    text.m_FontSize = WIDGET_TEXT.size;
    text.m_Alignment = Anchor::LEFT;
    text.SetColor(DEEP_CORAL);
}

void BuildButton(SceneObject& a_Root)
{
    auto& widget = MakeRow<qntCheatsButton>(a_Root);
    widget.m_Button = AddRectangle<Button>(a_Root, "Button", Span(0, 1));
    AddFace(widget.Button());
    widget.m_Text = AddText(widget.Button().GetObject(), "", Placement::Fill(6), WIDGET_TEXT);
}

void BuildField(SceneObject& a_Root)
{
    MakeLabelledRow<qntCheatsInputField>(a_Root).m_InputField = AddEntry(a_Root, Span(0.35f, 1));
}

void BuildSlider(SceneObject& a_Root)
{
    auto& widget = MakeLabelledRow<qntCheatsSlider>(a_Root);
    widget.m_Slider = AddSlider(a_Root, "Slider", Span(0.35f, 0.8f));
    // The slider does not go through `AddFace`, so it has to be taken out of navigation here.
    widget.m_Slider->m_Navigable = false;
    widget.m_InputField = AddEntry(a_Root, Span(0.82f, 1));
}

void BuildToggle(SceneObject& a_Root)
{
    auto& widget = MakeLabelledRow<qntCheatsToggle>(a_Root);
    // Both anchors are the same point, so the size is absolute: a square of 52 - 8 = 44 that keeps
    // its shape when the panel is widened.
    const Placement square{{0.35f, 0.5f}, {0.35f, 0.5f}, Anchor::LEFT, {}, Vector2{1, 1} * (ROW_HEIGHT - ROW_GAP)};
    auto& toggle = AddRectangle<Toggle>(a_Root, "Toggle", square);
    AddFace(toggle);
    toggle.m_Checkmark = AddShape(toggle.GetObject(), "Mark", Placement::Fill(10), CORAL, CORNER_RADIUS / 2);
    // The toggle reports its changes through this subscription; the field and the slider are only
    // handed to their widgets.
    toggle.m_OnValueChanged.Subscribe(widget, &qntCheatsToggle::UpdateValue);
    widget.m_Toggle = toggle;
}

// `MakeRow` gives the page a row's strip, which is then replaced so that the page fills its
// parent. The scroll view's layout group is turned off because it would move the rows from where
// the panel puts them.
void BuildPage(SceneObject& a_Root)
{
    auto& page = MakeRow<qntCheatsContent>(a_Root);
    page.m_RectTransform->SetPlacement(Placement::Fill());
    page.m_ContentParent = AddScrollView(a_Root, "Scroll", Placement::Fill()).m_Content;

    // The panel places the rows itself.
    page.m_ContentParent->RequireComponent<LayoutGroup>().SetEnabled(false);
}

PointerTrigger& AddGrip(SceneObject& a_Panel, std::string a_Name, const Placement& a_Placement)
{
    auto& grip = AddRectangle<PointerTrigger>(a_Panel, std::move(a_Name), a_Placement);
    // The image is invisible, but it gives the pointer something to hit.
    grip.GetObject().AddComponent<Image>().SetColor(Color::CLEAR);
    return grip;
}

/// The eight handles straddle the panel's edges and corners.
void AddResizeHandles(qntCheatsCanvas& a_Cheats)
{
    constexpr int CENTRE_CELL = 4;
    for (int cell = 0; cell < 9; ++cell) {
        if (cell == CENTRE_CELL)
            continue;
        // Cells count from the top left, rows from the bottom: cell 0 is column 0, row 2, and cell
        // 8 is column 2, row 0. `OnStartResize` receives the cell number, so this order must match
        // what it expects.
        const int column = cell % 3, row = 2 - cell / 3;
        // An outer column or row pins both anchors to its edge, and a middle one stretches between
        // the edges. A corner handle reaches 10 into each side, so an edge handle is 20 shorter
        // than its side and just meets the corners.
        const Placement placement{
            .anchorMin = {float(column == 2), float(row == 2)},
            .anchorMax = {float(column != 0), float(row != 0)},
            .sizeDelta = {column == 1 ? -HANDLE_SIZE : HANDLE_SIZE, row == 1 ? -HANDLE_SIZE : HANDLE_SIZE}};
        PointerTrigger& handle = AddGrip(a_Cheats.m_Panel->GetObject(), "Handle", placement);
        // The cell is captured by value, since each handle has to keep its own number after the
        // loop.
        handle.m_OnPointerDown.Subscribe(a_Cheats, [&a_Cheats, cell] { a_Cheats.OnStartResize(cell); });
        handle.m_OnPointerUp.Subscribe(a_Cheats, &qntCheatsCanvas::OnEndResize);
    }
}

void BuildPanel(SceneObject& a_Root)
{
    auto& cheats = MakeScreenCanvas(a_Root, SYSTEM).AddComponent<qntCheatsCanvas>();
    cheats.m_Text = Template("Label", BuildLabel);
    cheats.m_Button = Template("Button", BuildButton);
    cheats.m_InputField = Template("Field", BuildField);
    cheats.m_Toggle = Template("Toggle", BuildToggle);
    cheats.m_Slider = Template("Slider", BuildSlider);
    cheats.m_TabContent = Template("Page", BuildPage);

    // Made before the panel so that it lies behind it, and inactive at first so that it does not
    // cover the scene.
    cheats.m_DragBackgroundBlocker = AddBackdrop(a_Root, INK.WithAlpha(0.12f)).GetObject();
    cheats.m_DragBackgroundBlocker->SetActive(false);

    SceneObject& panel = AddPanel(a_Root, "Panel", {.position = {-320, 0}, .sizeDelta = {560, 620}}, CORNER_RADIUS);
    cheats.m_Panel = RectTransform::Of(panel);

    PointerTrigger& title = AddGrip(panel, "Drag area", Placement::Strip(1, 0, TITLE_HEIGHT));
    AddText(title.GetObject(), "", Placement::Fill(), LABEL).SetText("Cheats");
    title.m_OnPointerDown.Subscribe(cheats, &qntCheatsCanvas::OnStartDrag);
    title.m_OnPointerUp.Subscribe(cheats, &qntCheatsCanvas::OnEndDrag);

    LayoutGroup& tabs = AddStack(panel, "Tabs", Placement::Strip(1, -TITLE_HEIGHT, ROW_HEIGHT, MARGIN),
                                 LayoutDirection::Horizontal, ROW_GAP);
    tabs.m_ShareLength = true;
    cheats.m_TabParent = tabs.GetTransform();

    // The tabs end at 48 + 52 = 100 and the pages start at 108. The rule is put at 104, in the
    // middle of that gap.
    const float pagesTop = TITLE_HEIGHT + ROW_HEIGHT + ROW_GAP;
    AddShape(panel, "Rule", Placement::Strip(1, ROW_GAP / 2 - pagesTop, 2, MARGIN), CORAL);
    cheats.m_TabContentParent =
        AddRectangle(panel, "Pages", Placement::Fill(MARGIN, MARGIN, MARGIN, pagesTop)).GetTransform();
    // Needs `m_Panel` to be set. Coming after the drag area, the handles lie above it where the
    // two overlap along the top edge.
    AddResizeHandles(cheats);
}

} // namespace

Template CheatsPanelTemplate() { return {qntCheats::CANVAS_PATH, BuildPanel}; }

} // namespace content
