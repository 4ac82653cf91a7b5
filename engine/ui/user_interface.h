#pragma once

#include "engine/math/vector.h"

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Selectable;
class DrawList;

/// Runs the canvases: lays them out, hands them the pointer, the keys and the pad, and draws them.
class UserInterface {
public:
    /// The actions of player 0 that move the selection and press the selected control. A map has all or none.
    static constexpr std::string_view HORIZONTAL_ACTION = "UIHorizontal";
    static constexpr std::string_view VERTICAL_ACTION = "UIVertical";
    static constexpr std::string_view SUBMIT_ACTION = "UISubmit";

    /// The control that keys and pad act on; null when there is none.
    static Selectable* Selected();

    /// Null clears the selection.
    static void SetSelected(Selectable* a_Control);

    /// The topmost graphic's object that takes the pointer at a pixel; null when there is none.
    static SceneObject* ObjectAt(Vector2 a_ScreenPoint);

    /// Whether the mouse or the finger is over such a graphic, or over an immediate-mode window.
    static bool IsPointerOverUi();

    /// Whether a press at a pixel goes to a control: one of the canvases' or an immediate-mode window. Such a press
    /// is the interface's alone, and moves nothing in the scene behind it.
    static bool IsControlAt(Vector2 a_ScreenPoint);

    /// Sends a click to the object's listeners, as the pointer would.
    static void Click(SceneObject& a_Object);

    /// While the input module is off, no input reaches any canvas.
    static bool IsInputModuleEnabled();
    static void SetInputModuleEnabled(bool a_Enabled);

    /// The frame's layout and input step.
    static void Update();

    /// Appends what the canvases show, back to front.
    static void Draw(std::vector<DrawList>& a_Lists);

    /// Appends what the canvases of the loaded scenes would show if every object, canvas and graphic below them
    /// were on and opaque, less what `Draw` shows: for a renderer's preparation, which never shows it.
    static void DrawHidden(std::vector<DrawList>& a_Lists);
};

} // namespace engine
