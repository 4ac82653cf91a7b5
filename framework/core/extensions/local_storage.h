#pragma once

#include "engine/storage/bytes.h"

#include <string>

namespace QNT {

/// Files by path. A missing file or folder is no error for reading, listing or deleting; other failures throw.
/// `a_ForceToPlayerPrefs` is for platforms without files, and is ignored here.
class LocalStorage {
public:
    /// The file's place in the persistent data folder.
    static std::string GetFullPath(const std::string& a_FileName);

    /// These create the file's folder, and replace the file.
    static void SaveBytes(const std::string& a_Path, engine::ByteSpan a_Bytes, bool a_ForceToPlayerPrefs = false);
    static void SaveString(const std::string& a_Path, std::string_view a_Text);

    static engine::Bytes ReadBytes(const std::string& a_Path, bool a_ForceToPlayerPrefs = false);
    static std::string ReadString(const std::string& a_Path);
    static bool HasFileAtPath(const std::string& a_Path, bool a_ForceToPlayerPrefs = false);
    /// The files directly in a folder, sorted.
    static std::vector<std::string> GetAllFilesAtPath(const std::string& a_Path, bool a_ForceToPlayerPrefs = false);

    static void DeleteFileAtPath(const std::string& a_Path, bool a_ForceToPlayerPrefs = false);
    /// With everything in it.
    static void DeleteFolder(const std::string& a_Path);
    /// Creates all of the path but its last segment. A failure is a logged error.
    static void CreateFolder(const std::string& a_NewFolder);
};

} // namespace QNT
