#pragma once

#include <filesystem>

namespace engine {

/// Removes what writes of the file left behind in its folder when their process was killed: the temporary files
/// named after the file and a process that no longer runs, or one whose number now belongs to a later process. The
/// file of a process that is still writing stays. Failures are ignored.
void RemoveLeftovers(const std::filesystem::path& a_Path);

/// The same for every file in a folder that only this program writes to.
void RemoveLeftoversInFolder(const std::filesystem::path& a_Folder);

/// Whether the process with that number is gone, or has started since `a_Since`, so that what it left behind that
/// was last changed before then belongs to nobody.
bool IsProcessGoneSince(long a_Process, std::filesystem::file_time_type a_Since);

} // namespace engine
