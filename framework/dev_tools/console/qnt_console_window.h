#pragma once

#include "engine/core/object.h"
#include "engine/math/shapes.h"

namespace QNT {

/// The cells of a 3x3 grid over the screen, row by row.
enum class ConsolePosition {
    TOP_LEFT,
    TOP_MIDDLE,
    TOP_RIGHT,
    CENTRE_LEFT,
    CENTRE_MIDDLE,
    CENTRE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_MIDDLE,
    BOTTOM_RIGHT,
};

/// Base of the developer console's windows. Rectangles are pixels from the top left of the screen.
///
/// A window belongs to whoever made it: the console only refers to it, and forgets it once it is destroyed.
class qntConsoleWindow : public engine::Object {
public:
    static constexpr int UNREGISTERED = -1;

    ConsolePosition WindowPosition = ConsolePosition::TOP_RIGHT;

    int WindowID() const { return m_windowId; }
    engine::Rect CurrentRect() const { return m_windowRect; }

    /// Registers the window unless it is registered, and puts it on its grid cell in any case.
    void InitWindow();
    void ShutDown();

    void SetupCustomRect(const engine::Rect& a_Rect) { m_windowRect = a_Rect; }
    void DisableCustomRect() { m_windowRect = CalculateRect(); }

    /// The grid cell of `WindowPosition`.
    engine::Rect CalculateRect() const;
    static engine::Vector2 GetConsoleSize();

    /// The top left corner of a cell; the origin for a value that is no cell.
    static engine::Vector2 GetConsolePosition(ConsolePosition a_Position);

    void DrawConsoleWindow();

    /// Draws the window for this pass, and answers the rectangle to keep.
    virtual engine::Rect DrawWindow(engine::Rect a_Rect) = 0;

private:
    int m_windowId = UNREGISTERED;
    engine::Rect m_windowRect;
};

} // namespace QNT
