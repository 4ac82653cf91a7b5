#pragma once

#include "engine/input/controls.h"
#include "engine/math/vector.h"

#include <span>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0; ///< The lowest number that was free when the finger came down.
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keyboard, the mouse and the touch screen in this frame. Positions are in screen pixels, origin
/// bottom left. A finger also moves the pointer, but is no mouse button; a mouse is never a touch.
class Input {
public:
    static bool GetKey(Key a_Key);
    static bool GetKeyDown(Key a_Key);
    static bool GetKeyUp(Key a_Key);

    /// Went down, or is repeating as it is held; for editing text.
    static bool GetKeyRepeat(Key a_Key);

    /// What was typed in this frame, in UTF-8.
    static const std::string& TypedText();

    /// A key, a mouse button, a pad's button or a finger went down.
    static bool AnyKeyDown();

    static bool GetMouseButton(MouseButton a_Button);
    static bool GetMouseButtonDown(MouseButton a_Button);

    /// In notches; up is positive.
    static Vector2 MouseWheel();

    /// Where the mouse or the first finger was last seen.
    static Vector2 MousePosition();
    static Vector2 PreviousMousePosition();

    /// The left mouse button or the first finger.
    static ButtonState Pointer();

    /// Whether a finger, rather than the mouse, moved the pointer last. Such a pointer does not hover.
    static bool PointerIsFinger();

    /// The oldest first. A touch is still listed in the frame in which it ends.
    static std::span<const Touch> Touches();
};

} // namespace engine
