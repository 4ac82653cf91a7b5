/*
 * Places a window on a cell of the screen's grid and ties its id to its registration with the
 * console. Drawing hands the rectangle to the subclass and keeps the one it answers, which is how
 * a moved window stays moved.
 */
#include "framework/dev_tools/console/qnt_console_window.h"

#include "engine/host/screen.h"
#include "framework/dev_tools/console/qnt_console.h"

using namespace engine;

namespace QNT {
namespace {

constexpr int GRID_SIDE = 3;

} // namespace

void qntConsoleWindow::InitWindow()
{
    if (m_windowId == UNREGISTERED)
        m_windowId = qntConsole::RegisterWindow(*this);
    m_windowRect = CalculateRect();
}

void qntConsoleWindow::ShutDown()
{
    // Clearing the id lets a later `InitWindow` register the window again, under a new id.
    if (qntConsole::RemoveWindow(*this))
        m_windowId = UNREGISTERED;
}

Rect qntConsoleWindow::CalculateRect() const
{
    const Vector2 corner = GetConsolePosition(WindowPosition), size = GetConsoleSize();
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 qntConsoleWindow::GetConsoleSize() { return Screen::Size() / GRID_SIDE; }

Vector2 qntConsoleWindow::GetConsolePosition(ConsolePosition a_Position)
{
    if (a_Position < ConsolePosition::TOP_LEFT || a_Position > ConsolePosition::BOTTOM_RIGHT)
        return {};
    // Cells are numbered row by row: CENTRE_RIGHT is 5, so column 2 and row 1. On a 1920x1080
    // screen its corner is (1280, 360).
    const int column = int(a_Position) % GRID_SIDE, row = int(a_Position) / GRID_SIDE;
    return {column * GetConsoleSize().x, row * GetConsoleSize().y};
}

void qntConsoleWindow::DrawConsoleWindow()
{
    // A callback that runs during the drawing may destroy the window.
    const Ref<qntConsoleWindow> self = this;
    const Rect rect = DrawWindow(m_windowRect);
    if (self)
        m_windowRect = rect;
}

} // namespace QNT
