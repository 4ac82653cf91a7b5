#pragma once

#include "framework/dev_tools/console/qnt_control_window.h"

#include <string_view>

namespace QNT {

/// The front door of the numbered control windows down the left edge of the screen. In this build
/// configuration nothing can be added: the operations answer -1 or do nothing.
class qntCheatsMenu {
public:
    using Action = qntControlWindow::Action;

    static constexpr std::string_view m_defaultWindowName = "CHEATS MENU";

    static int AddButton(const Action&, std::string_view /*a_Text*/) { return -1; }
    static int AddButton(const Action&, std::string_view /*a_Text*/, bool /*a_IsPersistent*/) { return -1; }
    static int AddButton(const Action&, std::string_view /*a_Text*/, int /*a_WindowIdx*/) { return -1; }
    static int AddButton(const Action&, std::string_view /*a_Text*/, bool /*a_IsPersistent*/,
                         float /*a_ButtonSizePercent*/)
    {
        return -1;
    }
    static int AddButton(const Action&, std::string_view /*a_Text*/, bool /*a_IsPersistent*/, float /*a_PercentSize*/,
                         int /*a_WindowIdx*/, std::string_view /*a_WindowTitle*/)
    {
        return -1;
    }

    static int AddHeader(std::string_view /*a_Text*/, bool /*a_IsPersistent*/ = false) { return -1; }
    static int AddHeader(std::string_view /*a_Text*/, int /*a_WindowIndex*/) { return -1; }
    static int AddHeader(std::string_view /*a_Text*/, bool /*a_IsPersistent*/, float /*a_PercentSize*/,
                         int /*a_WindowIdx*/, std::string_view /*a_WindowTitle*/)
    {
        return -1;
    }

    static void RemoveButton(const Action&, int /*a_WindowIdx*/ = 0) {}
    static void SetButtonState(const Action&, bool /*a_NewState*/, int /*a_WindowIdx*/ = 0) {}

protected:
    /// The window of that number, opened again on its grid cell, or else a new one with a close button
    /// below the others. Windows last for the run.
    static qntControlWindow& GetCheatsMenu(int a_WindowIdx, std::string_view a_WindowTitle = m_defaultWindowName);

    static bool FindMatchingIndex(const qntControlWindow& a_Window, int a_Index) { return a_Window.Index() == a_Index; }
};

} // namespace QNT
