/*
 * Finds a control window by its number or makes it, keeping them all in one list for the run. A
 * list leaves its elements in place as it grows, so the references handed out stay valid.
 */
#include "framework/dev_tools/console/qnt_cheats_menu.h"

#include "engine/core/per_run.h"
#include "engine/host/screen.h"

#include <list>

using namespace engine;

namespace QNT {
namespace {

/// How far each window lies below the one before, as a share of the screen's height.
constexpr float STACKING_STEP = 0.1f;
constexpr float CLOSE_BUTTON_SIZE = 1.5f;

struct CheatsMenuState {
    std::list<qntControlWindow> m_cheatsWindows;
};

} // namespace

qntControlWindow& qntCheatsMenu::GetCheatsMenu(int a_WindowIdx, std::string_view a_WindowTitle)
{
    std::list<qntControlWindow>& windows = PerRun<CheatsMenuState>().m_cheatsWindows;
    for (qntControlWindow& window : windows) {
        if (FindMatchingIndex(window, a_WindowIdx)) {
            window.InitWindow();
            return window;
        }
    }

    // Closed windows count too, since they stay listed. On a screen 1080 high the third window
    // drops 2 * 1080 * 0.1 = 216 pixels.
    const float drop = float(windows.size()) * Screen::Size().y * STACKING_STEP;
    qntControlWindow& window = windows.emplace_back(std::string(a_WindowTitle), ConsolePosition::TOP_LEFT, a_WindowIdx);
    Rect rect = window.CurrentRect();
    rect.y += drop;
    window.SetupCustomRect(rect);
    // A window with no other control shuts itself down when it is drawn, so add one before then.
    window.AddButton(window.CloseAction(), "Close Menu", true, CLOSE_BUTTON_SIZE);
    return window;
}

} // namespace QNT
