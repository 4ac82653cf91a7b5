#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The key-value store in the data folder's preferences.json. A key holds one value; reading it as
/// another type gives the default. Texts are UTF-8.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static void SetInt(std::string_view a_Key, int a_Value);
    static void SetFloat(std::string_view a_Key, float a_Value);
    static void SetString(std::string_view a_Key, std::string_view a_Value);

    static int GetInt(std::string_view a_Key, int a_Default = 0);
    static float GetFloat(std::string_view a_Key, float a_Default = 0);
    static std::string GetString(std::string_view a_Key, std::string_view a_Default = {});

    static bool HasKey(std::string_view a_Key);
    static void DeleteKey(std::string_view a_Key);
    static void DeleteAll();

    /// Writes the file if anything has changed; quitting does so too. A failure leaves the old file
    /// whole, and is logged as an error once until a write succeeds again.
    static void Save();

    /// The file that the values were read from, for messages; empty before the store is opened.
    static std::filesystem::path Source();

    /// Keeps a copy of the file as it stands, under a name that overwrites nothing, because a value in it is damaged
    /// and the game will write over it; once a run. Answers the copy's file name, or empty when nothing is copied: the
    /// file is missing, belongs to a folder that the game does not write to, or cannot be copied.
    static std::string KeepDamagedCopy();

private:
    friend class Engine;

    /// A damaged file is set aside and reported, and the store starts empty. A file that cannot be read, or that is
    /// no file, is reported and left as it is, and nothing is saved. When `a_Folder` stands in for the player's
    /// `a_PlayersFolder`, the values are read from the player's file and saved to the stand-in.
    static void Open(const std::filesystem::path& a_Folder, const std::filesystem::path& a_PlayersFolder = {});
};

} // namespace engine
