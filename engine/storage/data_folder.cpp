#include "engine/storage/data_folder.h"

#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/storage/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* STAND_IN_MARK = "-stand-in-";

/// After the folder that it stands in for, in a few plain letters.
std::string StandInName(const fs::path& a_Wanted)
{
    constexpr std::size_t LONGEST = 32;
    std::string name;
    for (const char letter : a_Wanted.filename().string()) {
        if (name.size() < LONGEST &&
            (std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_' || letter == '-'))
            name += letter;
    }
    // A path that ends in a slash has an empty file name, and a name may hold no plain letter at
    // all; both give "data".
    return name.empty() ? "data" : name;
}

/// Removes the stand-ins `<prefix><process>-XXXXXX` of this user's processes that are gone.
void RemoveStandInsOfGoneProcesses(const fs::path& a_Temporary, const std::string& a_Prefix)
{
    std::error_code error;
    for (fs::directory_iterator entry(a_Temporary, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t dash = name.rfind('-');
        if (!name.starts_with(a_Prefix) || dash == name.npos || dash < a_Prefix.size() || name.size() - dash != 7)
            continue;
        const std::string digits = name.substr(a_Prefix.size(), dash - a_Prefix.size());
        long process = 0;
        const auto [stop, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
        struct stat status {};
        std::error_code ignored;
        // The number must be digits to its end, so "12x" is passed over. lstat does not follow
        // links, so a symbolic link to a folder does not count as a folder.
        if (digits.empty() || failure != std::errc() || stop != digits.data() + digits.size() ||
            lstat(entry->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
            continue;
        if (const auto changed = fs::last_write_time(entry->path(), ignored);
            !ignored && IsProcessGoneSince(process, changed))
            fs::remove_all(entry->path(), ignored);
    }
}

} // namespace

DataFolder::~DataFolder()
{
    if (std::error_code ignored; !m_StandIn.empty())
        fs::remove_all(m_StandIn, ignored);
}

fs::path DataFolder::Open(const fs::path& a_Wanted)
{
    std::error_code error;
    fs::create_directories(a_Wanted, error);
    // Creating a folder that already exists is no error, even if it is read-only, so write access
    // is tested separately.
    if (!error && access(a_Wanted.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (!error)
        return a_Wanted;
    Log::Error(fmt::format("{} cannot be written to ({}), so progress will last only until the game is closed.",
                           Excerpt(a_Wanted.string()), error.message()));

    // Named after the process, so that a later run can tell the stand-in of one that was killed.
    const fs::path temporary = fs::temp_directory_path(error);
    const std::string prefix = StandInName(a_Wanted) + STAND_IN_MARK;
    RemoveStandInsOfGoneProcesses(temporary, prefix);
    std::string standIn = temporary / fmt::format("{}{}-XXXXXX", prefix, getpid());
    // mkdtemp replaces the X's in place, so the string then holds the real name. If it fails,
    // m_StandIn is not set to the wanted folder, which the destructor would otherwise delete.
    if (!mkdtemp(standIn.data()))
        return a_Wanted;
    return m_StandIn = standIn;
}

} // namespace engine
