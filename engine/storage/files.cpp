#include "engine/storage/files.h"

#include "engine/core/errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

[[noreturn]] void ThrowLastError(const char* a_Doing, const fs::path& a_Path)
{
    throw fs::filesystem_error(a_Doing, a_Path, std::error_code(errno, std::generic_category()));
}

class File {
public:
    File(const fs::path& a_Path, int a_Flags) : m_Descriptor(open(a_Path.c_str(), a_Flags | O_CLOEXEC, 0666))
    {
        if (m_Descriptor < 0)
            ThrowLastError("cannot open", a_Path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(m_Descriptor); }

    int Descriptor() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

void WriteAndSync(const fs::path& a_Path, std::string_view a_Bytes)
{
    const File file(a_Path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!a_Bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), a_Bytes.data(), a_Bytes.size());
        if (written >= 0)
            a_Bytes.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            ThrowLastError("cannot write", a_Path);
    }
    if (fsync(file.Descriptor()) != 0)
        ThrowLastError("cannot write", a_Path);
}

/// The folder that an environment variable names, or else one in the user's home.
fs::path UserFolder(const char* a_Variable, const char* a_InHome)
{
    if (const char* named = std::getenv(a_Variable); named && fs::path(named).is_absolute())
        return named;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / a_InHome;
}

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

std::string ReadFile(const fs::path& a_Path, std::size_t a_Limit)
{
    // Without waiting, so that a pipe with no writer does not hold the opening up.
    const File file(a_Path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0)
        ThrowLastError("cannot read", a_Path);
    if (!S_ISREG(status.st_mode))
        throw NotARegularFileError(
            "is not a regular file", a_Path,
            std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument));
    if (std::uintmax_t(status.st_size) > a_Limit)
        throw FormatError(fmt::format("The file is larger than {} bytes.", a_Limit));
    std::string bytes;
    std::array<char, 16384> buffer;
    // A file that grows while it is read is still held to the limit.
    while (const ssize_t count = read(file.Descriptor(), buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), std::size_t(count));
        else if (errno != EINTR)
            ThrowLastError("cannot read", a_Path);
        if (bytes.size() > a_Limit)
            throw FormatError(fmt::format("The file is larger than {} bytes.", a_Limit));
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& a_Path, std::string_view a_Bytes)
{
    // A name of this process's own, so that another copy of the game that writes the same file cannot spoil it.
    const fs::path temporary = fs::path(a_Path) += fmt::format(".{}.tmp", getpid());
    try {
        WriteAndSync(temporary, a_Bytes);
        fs::rename(temporary, a_Path);
    } catch (const fs::filesystem_error&) {
        unlink(temporary.c_str());
        throw;
    }
    RemoveLeftovers(a_Path);
    // The rename itself reaches the disk only with its folder. Some file systems refuse; the file is whole anyway.
    fsync(File(fs::absolute(a_Path).parent_path(), O_RDONLY | O_DIRECTORY).Descriptor());
}

/// The first of "<file>.damaged", "<file>.damaged2" and so on that is free.
fs::path FreeDamagedName(const fs::path& a_Path)
{
    fs::path aside = fs::path(a_Path) += ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = fs::path(a_Path) += ".damaged" + std::to_string(number);
    return aside;
}

fs::path SetAsideDamagedFile(const fs::path& a_Path)
{
    const fs::path aside = FreeDamagedName(a_Path);
    fs::rename(a_Path, aside);
    return aside;
}

fs::path CopyAsideDamagedFile(const fs::path& a_Path)
{
    // Damage that no write has reached yet has been kept before, by an earlier run.
    const std::string bytes = ReadFile(a_Path);
    fs::path aside = fs::path(a_Path) += ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
        try {
            if (ReadFile(aside, bytes.size()) == bytes)
                return aside;
        } catch (const std::exception&) {
        }
        aside = fs::path(a_Path) += ".damaged" + std::to_string(number);
    }
    WriteFileAtomically(aside, bytes);
    return aside;
}

fs::path UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path UserDocumentsFolder() { return UserFolder("XDG_DOCUMENTS_DIR", "Documents"); }

} // namespace engine
