#pragma once

#include <filesystem>

namespace engine {

/// Where a run keeps its files.
///
/// When the player's folder cannot be written to, that is reported once, and the run gets an empty temporary
/// stand-in. Whatever saves then works as usual, and fails no further.
class DataFolder {
public:
    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Makes the folder if need be, and answers the one to use.
    std::filesystem::path Open(const std::filesystem::path& a_Wanted);

private:
    std::filesystem::path m_StandIn;
};

} // namespace engine
