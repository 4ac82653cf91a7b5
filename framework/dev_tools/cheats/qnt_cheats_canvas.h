#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/dev_tools/cheats/qnt_cheats.h"

namespace QNT::Cheats {

class qntCheatsButton;
class qntCheatsContent;

/// A panel for live tuning that can be moved and resized: tabs, each a column of bound widgets.
/// Adding to a tab that does not exist creates it, hidden until it is selected or `UpdateTab` runs.
class qntCheatsCanvas : public engine::Component {
public:
    /// The edge or corner that is held, numbered like the cells of a 3x3 grid.
    enum class ResizeType { TOPLEFT, TOP, TOPRIGHT, LEFT, RIGHT = 5, BOTTOMLEFT, BOTTOM, BOTTOMRIGHT };

    using TabName = std::string_view;

    static constexpr float MIN_SIZE = 500;
    static constexpr float SPACE_HEIGHT = 50;

    /// Pivoted at its centre.
    engine::Ref<engine::RectTransform> m_Panel;

    /// Shown during a drag or a resize, to catch the pointer.
    engine::Ref<engine::SceneObject> m_DragBackgroundBlocker;
    engine::Ref<engine::Transform> m_TabParent;
    engine::Ref<engine::Transform> m_TabContentParent;

    // Their roots hold an `engine::Text`, a `qntCheatsButton`, and so on.
    engine::Template m_Text;
    engine::Template m_Button;
    engine::Template m_InputField;
    engine::Template m_Toggle;
    engine::Template m_Slider;
    engine::Template m_TabContent;

    void AddLabel(std::string a_Text, TabName a_TabName = GENERAL_TAB);
    void AddButton(std::string a_Text, engine::Delegate<void()> a_Callback, TabName a_TabName = GENERAL_TAB);
    void AddIntField(std::string a_Text, Getter<int> a_Getter, Setter<int> a_Setter, TabName a_TabName = GENERAL_TAB);
    void AddIntSlider(std::string a_Text, Getter<int> a_Getter, Setter<int> a_Setter, int a_MinValue, int a_MaxValue,
                      TabName a_TabName = GENERAL_TAB);
    void AddFloatField(std::string a_Text, Getter<float> a_Getter, Setter<float> a_Setter,
                       TabName a_TabName = GENERAL_TAB);
    void AddFloatSlider(std::string a_Text, Getter<float> a_Getter, Setter<float> a_Setter, float a_MinValue,
                        float a_MaxValue, TabName a_TabName = GENERAL_TAB);
    void AddStringField(std::string a_Text, Getter<std::string> a_Getter, Setter<std::string> a_Setter,
                        TabName a_TabName = GENERAL_TAB);
    void AddToggle(std::string a_Text, Getter<bool> a_Getter, Setter<bool> a_Setter, TabName a_TabName = GENERAL_TAB);
    void AddSpace(TabName a_TabName = GENERAL_TAB);

    /// Shows the active tab, which becomes the first one when there is none of its name. Hides no other.
    void UpdateTab();

    /// Destroys every tab, but remembers the name of the active one.
    void Clear();

    // For the presses and releases of the drag area and the eight handles.
    void OnStartDrag();
    void OnEndDrag();
    void OnStartResize(int a_ResizeType);
    void OnEndResize();

private:
    struct TabContent {
        TabContent(qntCheatsButton& a_Tab, qntCheatsContent& a_Content);

        engine::Ref<qntCheatsButton> Tab;
        engine::Ref<engine::RectTransform> Transform;
        engine::Ref<engine::RectTransform> ContentParent;
        std::vector<engine::Ref<engine::SceneObject>> GUIElements;
        float YOffset = 0; ///< The height that is used so far.
    };

    void OnFrame() override;
    void Resize();

    /// How far the pointer has moved since, in the panel's units.
    engine::Vector2 PointerTravel(engine::Vector2 a_From) const;

    TabContent* FindTab(const std::optional<TabName>& a_TabName);
    TabContent& FindOrAddTab(TabName a_TabName);
    TabContent& AddTab(TabName a_TabName);
    void SelectTab(const std::string& a_TabName);

    /// Copies a template to the foot of a tab.
    engine::SceneObject& AddRow(const engine::Template& a_Template, TabName a_TabName);
    template <class Widget>
    Widget& AddWidget(const engine::Template& a_Template, std::string a_Text, TabName a_TabName);

    bool m_Dragging = false;
    engine::Vector2 m_StartDragMousePosition;
    engine::Vector2 m_StartDragPanelPosition;

    bool m_Resizing = false;
    ResizeType m_ResizeType = ResizeType::TOPLEFT;
    engine::Vector2 m_StartResizeMousePosition;
    engine::Vector2 m_StartResizePanelPosition;
    engine::Vector2 m_StartResizePanelSizeDelta;

    std::optional<std::string> m_ActiveTab;
    std::vector<std::pair<std::string, TabContent>> m_TabContents; ///< In the order of their creation.
};

} // namespace QNT::Cheats
