#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The whole file as bytes. Throws std::filesystem::filesystem_error.
std::string ReadFile(const std::filesystem::path& a_Path);

/// Replaces a file so that a crash or a full disk leaves the old contents or the new, never a mixture.
/// The folder must exist. Throws std::filesystem::filesystem_error.
void WriteFileAtomically(const std::filesystem::path& a_Path, std::string_view a_Bytes);

/// Moves a file that cannot be understood out of the way of the next write, and answers its new path.
/// Overwrites nothing. Throws std::filesystem::filesystem_error.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& a_Path);

/// Where the user's programs keep their data.
std::filesystem::path UserDataFolder();

/// Where the user keeps their documents. It need not exist.
std::filesystem::path UserDocumentsFolder();

} // namespace engine
