#pragma once

#include "content/ui/icons.h"
#include "content/ui/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"

namespace engine {
class SceneBuilder;
class ScrollRect;
class Slider;
} // namespace engine

namespace Corvel {
class FadeInOut;
}

// The pieces that every canvas of the game is made of. Words are given as keys of the text table.
namespace content {

/// Makes an object a canvas over the screen that takes the pointer.
engine::SceneObject& MakeScreenCanvas(engine::SceneObject& a_Object, theme::CanvasOrder a_Order);
engine::SceneObject& AddScreenCanvas(engine::SceneBuilder& a_Scene, std::string a_Name, theme::CanvasOrder a_Order);

/// Makes an object a canvas in the world that takes the pointer, and is read by one who looks along the
/// object's forward axis. `a_Size` is in canvas units.
engine::SceneObject& MakeWorldCanvas(engine::SceneObject& a_Object, engine::Vector2 a_Size, float a_MetresPerUnit);

/// Gives an object a canvas group and its fader.
Corvel::FadeInOut& AddFader(engine::SceneObject& a_Object, bool a_StartsShown, float a_Seconds = theme::FADE_SECONDS);

/// A flat shape that lets the pointer through.
engine::Image& AddShape(engine::SceneObject& a_Parent, std::string a_Name, const engine::Placement& a_Placement,
                        engine::Color a_Color, float a_CornerRadius = 0);

/// Covers its parent, and keeps the pointer and the keys from the canvases behind.
engine::Image& AddBackdrop(engine::SceneObject& a_Parent, engine::Color a_Color = theme::INK.WithAlpha(0.45f));

/// Shrinks a rectangle of fixed size as a whole, never growing it, so that it stays inside its parent with
/// `a_Margin` units to spare on every side, as a tall window's canvas is narrower than a wide one's.
void ShrinkToFit(engine::SceneObject& a_Object, float a_Margin = theme::SCREEN_MARGIN);

/// A sheet of paper with a soft shadow, on which to put children. The pointer passes through it.
engine::SceneObject& AddPanel(engine::SceneObject& a_Parent, std::string a_Name, const engine::Placement& a_Placement,
                              float a_CornerRadius = theme::PANEL_RADIUS);

/// Shrinks when it does not fit. With an empty key it starts blank, for code to fill in.
engine::Text& AddText(engine::SceneObject& a_Parent, const std::string& a_Term, const engine::Placement& a_Placement,
                      const theme::TextStyle& a_Style = theme::LABEL,
                      engine::Vector2 a_Alignment = engine::Anchor::CENTRE);

engine::Image& AddPicture(engine::SceneObject& a_Parent, std::shared_ptr<engine::Sprite> a_Sprite,
                          const engine::Placement& a_Placement);
engine::Image& AddIcon(engine::SceneObject& a_Parent, Icon a_Icon, const engine::Placement& a_Placement,
                       engine::Color a_Color = theme::INK);

/// Lines up the children that are added to it.
engine::LayoutGroup& AddStack(engine::SceneObject& a_Parent, std::string a_Name, const engine::Placement& a_Placement,
                              engine::LayoutDirection a_Direction, float a_Spacing = 14);

/// How keys and pad reach a control.
enum class Focus {
    PointerOnly, ///< Not at all: for buttons over a game, whose keys must not press them.
    Navigable,
    Default, ///< And it is selected when nothing else is.
};

struct ButtonDef {
    /// The object's name, by which tests find the button.
    std::string name;

    /// With no words and a square placement the button is a disc with its icon.
    std::string term;
    Icon icon = Icon::None;
    engine::Placement placement = engine::Placement::Sized({260, theme::TOUCH_SIZE});
    Focus focus = Focus::Navigable;

    /// Flat and a shade darker, to sit on a panel; otherwise it floats over the picture.
    bool onPaper = false;
};

/// A pill that turns coral when it is pointed at or selected.
engine::Button& AddButton(engine::SceneObject& a_Parent, const ButtonDef& a_Def);

/// The same on an object that exists, which keeps its name.
engine::Button& MakeButton(engine::SceneObject& a_Object, const ButtonDef& a_Def);

/// A disc in a corner of the screen, for the pointer only.
engine::Button& AddCornerButton(engine::SceneObject& a_Canvas, std::string a_Name, Icon a_Icon,
                                engine::Vector2 a_Corner, float a_Size = theme::TOUCH_SIZE);

/// A disc named "Back" in the top left corner of a panel. Add it last: it is selected when nothing else can be.
engine::Button& AddBackButton(engine::SceneObject& a_Panel);

/// Gives a control the theme's coral states on `a_Face`, and its sounds.
void StyleControl(engine::Selectable& a_Control, engine::Image& a_Face, Focus a_Focus);

/// Makes a label or an icon on a control's face readable in every state.
void StyleContent(engine::Selectable& a_Control, engine::Graphic& a_Content);

engine::Slider& AddSlider(engine::SceneObject& a_Parent, std::string a_Name, const engine::Placement& a_Placement);

/// Its `m_Content` is a vertical stack as long as its children, which it makes as wide as itself.
engine::ScrollRect& AddScrollView(engine::SceneObject& a_Parent, std::string a_Name,
                                  const engine::Placement& a_Placement);

struct Dialog {
    engine::SceneObject& panel;
    engine::Text& heading;
    engine::Text& message;

    /// A row for buttons that are `onPaper`.
    engine::SceneObject& buttons;
};

/// A panel in the middle of its parent with a heading, a message and room for buttons.
Dialog AddDialog(engine::SceneObject& a_Parent, std::string a_Name, const std::string& a_HeadingTerm,
                 const std::string& a_MessageTerm, engine::Vector2 a_Size = {680, 320});

} // namespace content
