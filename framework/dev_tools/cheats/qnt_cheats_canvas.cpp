/*
 * Builds the cheats panel at run time and lets the pointer move and resize it. Each Add call finds
 * its tab by name, or makes it, and stacks a row below the earlier ones; widgets then receive the
 * getter and setter of the value they edit. Pages start hidden, and UpdateTab shows the active
 * one, so it has to run after the first tabs are added. Dragging and resizing store the pointer
 * and panel at the start, and each frame works out the panel from those.
 */
#include "framework/dev_tools/cheats/qnt_cheats_canvas.h"

#include "engine/input/input.h"
#include "framework/dev_tools/cheats/qnt_cheats_widgets.h"

using namespace engine;

namespace QNT::Cheats {

// Tab and Transform lead to the two objects that Clear destroys, the tab's button and its page;
// ContentParent is where AddRow puts the rows.
qntCheatsCanvas::TabContent::TabContent(qntCheatsButton& a_Tab, qntCheatsContent& a_Content)
    : Tab(a_Tab), Transform(a_Content.RectTransform()), ContentParent(a_Content.ContentParent())
{
}

SceneObject& qntCheatsCanvas::AddRow(const Template& a_Template, TabName a_TabName)
{
    TabContent& tab = FindOrAddTab(a_TabName);
    SceneObject& row = Instantiate(a_Template, &tab.ContentParent->GetTransform());
    RectTransform& rect = RectTransform::Of(row);
    // Upwards is positive, so rows move down by subtracting. Rows 30 and 40 high get offsets 0 and
    // 30 and leave YOffset at 70 for the next one. The template's own position is kept as an extra
    // shift.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vector2{0, tab.YOffset});
    tab.GUIElements.emplace_back(row);
    tab.YOffset += rect.Size().y;
    // The content grows with its rows, and its height includes any space added before this row.
    tab.ContentParent->SetSizeDelta({0, tab.YOffset});
    return row;
}

template <class Widget>
Widget& qntCheatsCanvas::AddWidget(const Template& a_Template, std::string a_Text, TabName a_TabName)
{
    // The template must carry the Widget component, which in turn supplies the caption's text.
    Widget& widget = AddRow(a_Template, a_TabName).RequireComponent<Widget>();
    widget.Text().SetText(std::move(a_Text));
    return widget;
}

void qntCheatsCanvas::AddLabel(std::string a_Text, TabName a_TabName)
{
    // A label has no widget class of its own; its template carries the Text directly.
    AddRow(m_Text, a_TabName).RequireComponent<Text>().SetText(std::move(a_Text));
}

void qntCheatsCanvas::AddButton(std::string a_Text, Delegate<void()> a_Callback, TabName a_TabName)
{
    auto& button = AddWidget<qntCheatsButton>(m_Button, std::move(a_Text), a_TabName);
    button.Button().m_OnClick.Subscribe(std::move(a_Callback));
}

void qntCheatsCanvas::AddIntField(std::string a_Text, Getter<int> a_Getter, Setter<int> a_Setter, TabName a_TabName)
{
    auto& field = AddWidget<qntCheatsInputField>(m_InputField, std::move(a_Text), a_TabName);
    // Int, float and string fields share one template and widget, and the type of the two
    // delegates tells them apart.
    field.SetVariable(std::move(a_Getter), std::move(a_Setter));
}

void qntCheatsCanvas::AddIntSlider(std::string a_Text, Getter<int> a_Getter, Setter<int> a_Setter, int a_MinValue,
                                   int a_MaxValue, TabName a_TabName)
{
    auto& slider = AddWidget<qntCheatsSlider>(m_Slider, std::move(a_Text), a_TabName);
    slider.SetVariable(std::move(a_Getter), std::move(a_Setter));
    slider.SetValueLimit(a_MinValue, a_MaxValue);
}

void qntCheatsCanvas::AddFloatField(std::string a_Text, Getter<float> a_Getter, Setter<float> a_Setter,
                                    TabName a_TabName)
{
    auto& field = AddWidget<qntCheatsInputField>(m_InputField, std::move(a_Text), a_TabName);
    field.SetVariable(std::move(a_Getter), std::move(a_Setter));
}

void qntCheatsCanvas::AddFloatSlider(std::string a_Text, Getter<float> a_Getter, Setter<float> a_Setter,
                                     float a_MinValue, float a_MaxValue, TabName a_TabName)
{
    auto& slider = AddWidget<qntCheatsSlider>(m_Slider, std::move(a_Text), a_TabName);
    slider.SetVariable(std::move(a_Getter), std::move(a_Setter));
    slider.SetValueLimit(a_MinValue, a_MaxValue);
}

void qntCheatsCanvas::AddStringField(std::string a_Text, Getter<std::string> a_Getter, Setter<std::string> a_Setter,
                                     TabName a_TabName)
{
    auto& field = AddWidget<qntCheatsInputField>(m_InputField, std::move(a_Text), a_TabName);
    field.SetVariable(std::move(a_Getter), std::move(a_Setter));
}

void qntCheatsCanvas::AddToggle(std::string a_Text, Getter<bool> a_Getter, Setter<bool> a_Setter, TabName a_TabName)
{
    auto& toggle = AddWidget<qntCheatsToggle>(m_Toggle, std::move(a_Text), a_TabName);
    toggle.Initialize(std::move(a_Getter), std::move(a_Setter));
}

// Makes no object; it only pushes down the next row. Like any row, it creates the tab if there is
// none of that name.
void qntCheatsCanvas::AddSpace(TabName a_TabName) { FindOrAddTab(a_TabName).YOffset += SPACE_HEIGHT; }

// Compares exact names in the order in which the tabs were added. An empty optional equals no name
// and gives null. The pointer leads into m_TabContents, so it must not be kept across Clear.
qntCheatsCanvas::TabContent* qntCheatsCanvas::FindTab(const std::optional<TabName>& a_TabName)
{
    for (auto& [name, tab] : m_TabContents) {
        if (name == a_TabName)
            return &tab;
    }
    return nullptr;
}

qntCheatsCanvas::TabContent& qntCheatsCanvas::FindOrAddTab(TabName a_TabName)
{
    TabContent* tab = FindTab(a_TabName);
    return tab ? *tab : AddTab(a_TabName);
}

qntCheatsCanvas::TabContent& qntCheatsCanvas::AddTab(TabName a_TabName)
{
    // The click handler outlives this call, so it needs a copy of the name that it owns.
    const std::string name(a_TabName);
    auto& button = Instantiate(m_Button, m_TabParent.Get()).RequireComponent<qntCheatsButton>();
    button.GetObject().SetName(name);
    button.Text().SetText(name);
    // Captures the name and not the tab's entry, so the entry is looked up afresh at each click.
    button.Button().m_OnClick.Subscribe(*this, [this, name] { SelectTab(name); });

    auto& page = Instantiate(m_TabContent, m_TabContentParent.Get()).RequireComponent<qntCheatsContent>();
    page.GetObject().SetName(name);
    page.GetObject().SetActive(false);
    return m_TabContents.emplace_back(name, TabContent(button, page)).second;
}

void qntCheatsCanvas::SelectTab(const std::string& a_TabName)
{
    // Has to happen before m_ActiveTab changes, or the old page would stay visible under the new
    // one. Nothing is hidden when no tab bears the active name.
    if (const TabContent* shown = FindTab(m_ActiveTab))
        shown->Transform->GetObject().SetActive(false);
    m_ActiveTab = a_TabName;
    UpdateTab();
}

void qntCheatsCanvas::UpdateTab()
{
    // Without tabs there is no front entry to fall back on.
    if (m_TabContents.empty())
        return;
    // An active name that is unset or no longer has a tab gives way to the first tab, so the
    // lookup below cannot return null.
    if (!FindTab(m_ActiveTab))
        m_ActiveTab = m_TabContents.front().first;
    FindTab(m_ActiveTab)->Transform->GetObject().SetActive(true);
}

void qntCheatsCanvas::Clear()
{
    for (const auto& [name, tab] : m_TabContents) {
        Destroy(tab.Tab->GetObject());
        Destroy(tab.Transform->GetObject());
    }
    // m_ActiveTab is left as it is: if the panel is filled again with a tab of that name,
    // UpdateTab shows the same tab as before.
    m_TabContents.clear();
}

void qntCheatsCanvas::OnStartDrag()
{
    m_Dragging = true;
    // The start values stay fixed during the drag, so each frame sets an absolute position and
    // rounding does not add up.
    m_StartDragMousePosition = Input::MousePosition();
    m_StartDragPanelPosition = m_Panel->AnchoredPosition();
    m_DragBackgroundBlocker->SetActive(true);
}

void qntCheatsCanvas::OnEndDrag()
{
    m_Dragging = false;
    m_DragBackgroundBlocker->SetActive(false);
}

void qntCheatsCanvas::OnStartResize(int a_ResizeType)
{
    m_Resizing = true;
    // The number is cast unchecked; Resize reads it as a cell of a three by three grid, so it
    // should be 0 to 8.
    m_ResizeType = ResizeType(a_ResizeType);
    m_StartResizeMousePosition = Input::MousePosition();
    m_StartResizePanelPosition = m_Panel->AnchoredPosition();
    m_StartResizePanelSizeDelta = m_Panel->SizeDelta();
    m_DragBackgroundBlocker->SetActive(true);
}

void qntCheatsCanvas::OnEndResize()
{
    m_Resizing = false;
    m_DragBackgroundBlocker->SetActive(false);
}

void qntCheatsCanvas::OnFrame()
{
    if (m_Dragging)
        m_Panel->SetAnchoredPosition(m_StartDragPanelPosition + PointerTravel(m_StartDragMousePosition));
    if (m_Resizing)
        Resize();
}

Vector2 qntCheatsCanvas::PointerTravel(Vector2 a_From) const
{
    // Converts pixels to the panel's own units: 30 pixels at a scale of 1.5 are 20 units. The x
    // scale serves both axes, so the panel must be scaled evenly.
    return (Input::MousePosition() - a_From) / m_Panel->GetTransform().WorldScale().x;
}

void qntCheatsCanvas::Resize()
{
    const Vector2 travel = PointerTravel(m_StartResizeMousePosition);
    // An axis that is not pulled keeps these present values.
    Vector2 size = m_Panel->SizeDelta(), position = m_Panel->AnchoredPosition();

    // The side is 1 or -1 for the edge that is held. The centre moves by half the growth, so the other edge stays.
    const auto pull = [&](float Vector2::*a_Axis, int a_Side) {
        if (a_Side == 0)
            return;
        const float start = m_StartResizePanelSizeDelta.*a_Axis;
        // With a starting width of 300 and the left edge pulled 40 units to the left, side and
        // travel are both negative: the width becomes 340 and the centre moves by -20. The
        // position uses the growth after the limit, so a panel at MIN_SIZE stops instead of
        // sliding along.
        size.*a_Axis = std::max(start + a_Side * travel.*a_Axis, MIN_SIZE);
        position.*a_Axis = m_StartResizePanelPosition.*a_Axis + a_Side * (size.*a_Axis - start) / 2;
    };
    // The column gives the horizontal side and the row the vertical one. For example, 0 gives -1
    // and 1, the top left corner, 5 gives 1 and 0, the right edge alone, and 4 moves nothing.
    pull(&Vector2::x, int(m_ResizeType) % 3 - 1);
    pull(&Vector2::y, 1 - int(m_ResizeType) / 3);
    m_Panel->SetSizeDelta(size);
    m_Panel->SetAnchoredPosition(position);
}

} // namespace QNT::Cheats
