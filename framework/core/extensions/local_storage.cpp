/*
 * Reads, writes, lists and deletes files by full path, with the byte versions built on the text
 * versions. Readers and deleters test for existence first, which turns a missing file or folder
 * into an empty result or no action. Paths are used as given; GetFullPath has to be called
 * beforehand to get one in the persistent data folder.
 */
#include "framework/core/extensions/local_storage.h"

#include "engine/storage/files.h"
#include "framework/core/application/qnt_application.h"

namespace QNT {

using namespace engine;
namespace fs = std::filesystem;

std::string LocalStorage::GetFullPath(const std::string& a_FileName)
{
    return QNTApplication::persistentDataPath() + "/" + a_FileName;
}

void LocalStorage::SaveBytes(const std::string& a_Path, ByteSpan a_Bytes, bool) { SaveString(a_Path, AsText(a_Bytes)); }

void LocalStorage::SaveString(const std::string& a_Path, std::string_view a_Text)
{
    // The folder has to exist before the write. If creating it fails, that is only logged, and the
    // write is still attempted.
    CreateFolder(a_Path);
    WriteFileAtomically(a_Path, a_Text);
}

Bytes LocalStorage::ReadBytes(const std::string& a_Path, bool)
{
    const std::string contents = ReadString(a_Path);
    return {contents.begin(), contents.end()};
}

std::string LocalStorage::ReadString(const std::string& a_Path)
{
    // A missing file and an empty one both give empty text; HasFileAtPath tells them apart.
    return HasFileAtPath(a_Path) ? ReadFile(a_Path) : "";
}

bool LocalStorage::HasFileAtPath(const std::string& a_Path, bool) { return fs::is_regular_file(a_Path); }

std::vector<std::string> LocalStorage::GetAllFilesAtPath(const std::string& a_Path, bool)
{
    std::vector<std::string> files;
    if (!fs::is_directory(a_Path))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(a_Path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // The directory iterator promises no order, so sorting keeps the result the same between calls
    // and platforms.
    std::ranges::sort(files);
    return files;
}

void LocalStorage::DeleteFileAtPath(const std::string& a_Path, bool)
{
    // The test accepts regular files only, so a path that names a folder is left untouched.
    if (HasFileAtPath(a_Path))
        fs::remove(a_Path);
}

void LocalStorage::DeleteFolder(const std::string& a_Path)
{
    if (fs::is_directory(a_Path))
        fs::remove_all(a_Path);
}

void LocalStorage::CreateFolder(const std::string& a_NewFolder)
{
    // For "saves/slot1/data.bin" this is "saves/slot1". A bare "data.bin" has no parent, and
    // nothing is created. A folder meant to be created itself needs a trailing slash.
    const fs::path folder = fs::path(a_NewFolder).parent_path();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    if (error)
        Log::Error(fmt::format("Exception caught creating directory [{}] - Exception is: {}", folder.string(),
                               error.message()));
}

} // namespace QNT
