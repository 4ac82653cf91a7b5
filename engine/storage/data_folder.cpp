#include "engine/storage/data_folder.h"

#include "engine/core/log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace engine {

DataFolder::~DataFolder()
{
    if (std::error_code ignored; !m_StandIn.empty())
        fs::remove_all(m_StandIn, ignored);
}

fs::path DataFolder::Open(const fs::path& a_Wanted)
{
    std::error_code error;
    fs::create_directories(a_Wanted, error);
    if (!error && access(a_Wanted.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (!error)
        return a_Wanted;
    Log::Error(fmt::format("{} cannot be written to ({}), so progress will last only until the game is closed.",
                           a_Wanted.string(), error.message()));

    std::string standIn = fs::temp_directory_path(error) / "data-XXXXXX";
    if (!mkdtemp(standIn.data()))
        return a_Wanted;
    return m_StandIn = standIn;
}

} // namespace engine
