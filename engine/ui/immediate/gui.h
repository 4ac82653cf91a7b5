#pragma once

#include "engine/math/shapes.h"
#include "engine/ui/immediate/gui_skin.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class DrawList;

/// Something that the immediate-mode GUI has drawn, with its place on the screen.
struct GuiItem {
    enum class Kind { Window, Label, Box, Button };

    Kind kind = Kind::Label;
    std::string text;
    Rect rect;
    bool enabled = true;
};

/// The immediate-mode GUI, for use inside `Component::OnGui`, which runs once a frame; drawing at any
/// other time throws std::logic_error. Rectangles are pixels from the top left of the screen or, inside
/// a window, of that window. A text that is wrapped whole in "<Color=Red>" and "</Color>" takes that colour.
class Gui {
public:
    /// Is called with the window's id before the window call returns.
    using WindowContents = std::function<void(int a_Id)>;

    /// Answers the rectangle to pass next time, which has moved if the window was dragged.
    static Rect Window(int a_Id, const Rect& a_Rect, const WindowContents& a_Contents, std::string_view a_Title);

    /// The same, but the rectangle that it answers is grown to hold the laid-out controls.
    static Rect LayoutWindow(int a_Id, const Rect& a_Rect, const WindowContents& a_Contents, std::string_view a_Title);

    /// Inside a window: lets it be dragged by any part that is no button.
    static void DragWindow();

    /// Without a style these use the skin's.
    static void Label(const Rect& a_Rect, std::string_view a_Text, const GuiStyle* a_Style = nullptr);
    static void Box(const Rect& a_Rect, std::string_view a_Text, const GuiStyle* a_Style = nullptr);

    /// Inside a window. True in the pass in which it was clicked.
    static bool Button(const Rect& a_Rect, std::string_view a_Text);

    /// Inside a window: as wide as `LayoutWidth`, below the previous one, and as high as the text needs
    /// unless a height is given.
    static void LayoutLabel(std::string_view a_Text, std::optional<float> a_Height = {});
    static bool LayoutButton(std::string_view a_Text, std::optional<float> a_Height = {});
    static float LayoutWidth();

    /// Each pass starts with the default skin, which null brings back.
    static GuiSkin& Skin();
    static void SetSkin(GuiSkin* a_Skin);

    /// While false, controls are drawn faint and cannot be clicked. Each pass starts enabled.
    static bool IsEnabled();
    static void SetEnabled(bool a_Enabled);

    static bool IsPointerOverWindow();
    /// Whether a window of the last pass covers a pixel, counted from the bottom left as the pointer is.
    static bool IsOverWindow(Vector2 a_ScreenPoint);

    /// What the last pass drew, in order.
    static std::span<const GuiItem> LastPass();

    /// The engine calls these round the components' `OnGui`, and the last on frames that it draws.
    static void BeginPass();
    static void EndPass();
    static void Draw(std::vector<DrawList>& a_Lists);
};

} // namespace engine
