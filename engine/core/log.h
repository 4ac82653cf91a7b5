#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Message, Exception };

struct LogEntry {
    LogType type = LogType::Message;
    std::string text;
    std::string stackTrace; ///< Only for errors, assertions and exceptions.
    Ref<const Object> context;

    bool IsFailure() const { return type != LogType::Message && type != LogType::Warning; }
};

/// The run's log. Compose texts with fmt::format; `a_Context` is the object that a line is about.
class Log {
public:
    static void Message(std::string_view a_Text, const Object* a_Context = nullptr);
    static void Warning(std::string_view a_Text, const Object* a_Context = nullptr);
    static void Error(std::string_view a_Text, const Object* a_Context = nullptr);
    static void Write(LogType a_Type, std::string_view a_Text, const Object* a_Context = nullptr);

    /// Raised for every line, except those that its own listeners log.
    static Event<const LogEntry&>& OnLogged();

    /// Errors, assertions and exceptions so far in this run.
    static int FailureCount();
};

/// Runs a callback of the game. An exception that leaves it is logged, and the frame goes on.
template <class Callback> void Guarded(const Object* a_Context, Callback&& a_Callback)
{
    try {
        a_Callback();
    } catch (...) {
        LogCurrentException(a_Context);
    }
}

} // namespace engine
