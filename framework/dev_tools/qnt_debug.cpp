/*
 * Holds the debug log window in per-run state and places it in the lower third of the screen.
 */
#include "framework/dev_tools/qnt_debug.h"

#include "engine/core/per_run.h"
#include "engine/host/screen.h"
#include "framework/dev_tools/console/qnt_log_window.h"

using namespace engine;

namespace QNT {
namespace {

struct DebugState {
    DebugState()
    {
        const Vector2 screen = Screen::Size();
        // On a 1920 x 1080 screen this is x 480, y 720, 960 wide and 360 high.
        m_qntLogger.SetupCustomRect({0.25f * screen.x, screen.y / 3 * 2, 0.5f * screen.x, screen.y / 3});
    }

    qntLogWindow m_qntLogger{"QNT Console Log", ConsolePosition::BOTTOM_RIGHT};
};

} // namespace

qntLogWindow& qntDebug::LogWindow() { return PerRun<DebugState>().m_qntLogger; }

} // namespace QNT
