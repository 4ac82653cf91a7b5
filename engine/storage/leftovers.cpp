#include "engine/storage/leftovers.h"

#include <csignal>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

/// The process number in a temporary file's name, when the name is `a_File` (any file, when empty), a full stop,
/// the number and ".tmp".
std::optional<long> WriterOf(const std::string& a_Name, const std::string& a_File)
{
    constexpr std::string_view SUFFIX = ".tmp";
    if (!a_Name.ends_with(SUFFIX) || !a_Name.starts_with(a_File))
        return std::nullopt;
    const std::string_view stem = std::string_view(a_Name).substr(0, a_Name.size() - SUFFIX.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == stem.npos || dot == 0 || (!a_File.empty() && dot != a_File.size()))
        return std::nullopt;
    const std::string_view digits = stem.substr(dot + 1);
    long process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || process <= 0)
        return std::nullopt;
    return process;
}

struct ProcessStatus {
    /// It has ended, and waits only for its parent to take note.
    bool ended = false;
    std::optional<std::chrono::system_clock::time_point> start;
};

/// Whether the process has ended, and when it started, from the clock ticks after boot that the kernel gives; none
/// when that cannot be told.
ProcessStatus StatusOf(long a_Process)
{
    std::ifstream stat("/proc/" + std::to_string(a_Process) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return {};
    // The name in brackets may hold blanks; the fields after it are plain: the state is the third, the start the
    // 22nd.
    std::istringstream fields(line.substr(std::min(line.rfind(')') + 2, line.size())));
    std::string state, field;
    fields >> state;
    if (state == "Z" || state == "X")
        return {.ended = true};
    for (int number = 4; number < 22 && fields >> field; ++number) {
    }
    unsigned long long ticks = 0;
    std::ifstream system("/proc/stat");
    std::string name;
    long long boot = -1;
    while (system >> name && boot < 0) {
        if (name == "btime")
            system >> boot;
    }
    if (!(fields >> ticks) || boot < 0)
        return {};
    const long perSecond = sysconf(_SC_CLK_TCK);
    return {.start = std::chrono::system_clock::time_point(std::chrono::seconds(boot)) +
                     std::chrono::milliseconds(ticks * 1000 / std::max(perSecond, 1L))};
}

void RemoveLeftoversMatching(const fs::path& a_Folder, const std::string& a_File)
{
    std::error_code error;
    for (fs::directory_iterator entry(a_Folder.empty() ? "." : a_Folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<long> writer = WriterOf(entry->path().filename().string(), a_File);
        std::error_code ignored;
        if (!writer || !entry->is_regular_file(ignored) || *writer == getpid())
            continue;
        if (const auto changed = entry->last_write_time(ignored); !ignored && IsProcessGoneSince(*writer, changed))
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

bool IsProcessGoneSince(long a_Process, fs::file_time_type a_Since)
{
    if (a_Process <= 0 || a_Process > INT_MAX)
        return true;
    if (kill(pid_t(a_Process), 0) != 0 && errno == ESRCH)
        return true;
    const ProcessStatus status = StatusOf(a_Process);
    // The start is known to the second, with the boot time: a margin keeps a living writer safe.
    constexpr auto MARGIN = std::chrono::seconds(3);
    return status.ended || (status.start && *status.start > fs::file_time_type::clock::to_sys(a_Since) + MARGIN);
}

void RemoveLeftovers(const fs::path& a_Path)
{
    RemoveLeftoversMatching(a_Path.parent_path(), a_Path.filename().string());
}

void RemoveLeftoversInFolder(const fs::path& a_Folder) { RemoveLeftoversMatching(a_Folder, {}); }

} // namespace engine
