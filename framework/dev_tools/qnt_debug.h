#pragma once

#include <string_view>

namespace QNT {

class qntLogWindow;

/// The front door of the on-screen debug log. Its log calls do nothing in this build configuration.
class qntDebug {
public:
    /// Made on first use, at the bottom of the screen.
    static qntLogWindow& LogWindow();

    static void Log(std::string_view /*a_Message*/) {}
    static void Log(std::string_view /*a_Message*/, float /*a_Duration*/) {}
    static void LogWarning(std::string_view /*a_Message*/, float /*a_Duration*/ = 5) {}
    static void LogError(std::string_view /*a_Message*/) {}
};

} // namespace QNT
