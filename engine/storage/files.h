#pragma once

#include "engine/storage/leftovers.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What ReadFile throws when a folder, a pipe, a device or a socket stands in a file's place.
struct NotARegularFileError : std::filesystem::filesystem_error {
    using std::filesystem::filesystem_error::filesystem_error;
};

/// The whole of a regular file, as bytes. Anything else is refused before it is read from, so that a pipe cannot
/// hold the game up and an endless device cannot fill its memory. Throws std::filesystem::filesystem_error (a
/// NotARegularFileError for what is not a file), and FormatError when the file holds more than `a_Limit` bytes.
std::string ReadFile(const std::filesystem::path& a_Path, std::size_t a_Limit = SIZE_MAX);

/// Replaces a file so that a crash or a full disk leaves the old contents or the new, never a mixture. The bytes go
/// to a temporary file of this process's own first, so two processes that write one file each leave it whole, and
/// the last one wins; within a process, one thread at a time writes a file. The folder must exist. Throws
/// std::filesystem::filesystem_error.
void WriteFileAtomically(const std::filesystem::path& a_Path, std::string_view a_Bytes);

/// Moves a file that cannot be understood out of the way of the next write, and answers its new path.
/// Overwrites nothing. Throws std::filesystem::filesystem_error.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& a_Path);

/// Copies a file that holds damage which the game is about to write over, and answers the copy's path. Overwrites
/// nothing; a copy with the same bytes that is already there serves again. Throws std::filesystem::filesystem_error.
std::filesystem::path CopyAsideDamagedFile(const std::filesystem::path& a_Path);

/// Where the user's programs keep their data.
std::filesystem::path UserDataFolder();

/// Where the user keeps their documents. It need not exist.
std::filesystem::path UserDocumentsFolder();

} // namespace engine
