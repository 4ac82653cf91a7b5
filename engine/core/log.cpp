/*
 * Turns each logged line into one LogEntry, counts it if it is a failure and hands it to the
 * listeners. The public helpers and LogCurrentException all end in Write, which keeps the count,
 * the event and the re-entry flag in one LogState that belongs to the run.
 */
#include "engine/core/log.h"

#include "engine/core/per_run.h"

#include <execinfo.h>

#include <cstdlib>
#include <span>

namespace engine {
namespace {

struct LogState {
    Event<const LogEntry&> onLogged;
    int failures = 0;
    bool notifying = false;
};

std::string CaptureStackTrace()
{
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), int(frames.size()));
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // When backtrace_symbols fails it gives null, and the empty span then leaves the trace empty.
    for (const char* name : std::span(names.get(), names ? std::size_t(count) : 0))
        trace.append(name).push_back('\n');
    return trace;
}

} // namespace

void Log::Message(std::string_view a_Text, const Object* a_Context) { Write(LogType::Message, a_Text, a_Context); }

void Log::Warning(std::string_view a_Text, const Object* a_Context) { Write(LogType::Warning, a_Text, a_Context); }

void Log::Error(std::string_view a_Text, const Object* a_Context) { Write(LogType::Error, a_Text, a_Context); }

void Log::Write(LogType a_Type, std::string_view a_Text, const Object* a_Context)
{
    LogState& state = Service<LogState>();
    LogEntry entry{.type = a_Type, .text = std::string(a_Text), .context = a_Context};
    if (entry.IsFailure()) {
        ++state.failures;
        entry.stackTrace = CaptureStackTrace();
    }
    // A listener that logs comes back here with the flag already set. Its line is counted above
    // but not passed on; otherwise a listener that logs on every line would recurse without end.
    if (std::exchange(state.notifying, true))
        return;
    state.onLogged.InvokeGuarded(entry);
    state.notifying = false;
}

Event<const LogEntry&>& Log::OnLogged() { return Service<LogState>().onLogged; }

int Log::FailureCount() { return Service<LogState>().failures; }

void LogCurrentException(const Object* a_Context)
{
    std::string text;
    try {
        // Rethrows the exception being handled to learn its type, so this must run inside a catch
        // block; with no exception active, the throw would end the process.
        throw;
    } catch (const std::exception& exception) {
        text = fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        text = "An exception of unknown type.";
    }
    if (a_Context)
        text += fmt::format(" (in {})", a_Context->Describe());
    Log::Write(LogType::Exception, text, a_Context);
}

} // namespace engine
