#include "engine/storage/files.h"

#include "engine/core/errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdlib>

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

} // namespace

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
