#pragma once

#include <string>

namespace QNT {

/// The encrypted store in front of the engine's plain one. Writes go to the first back end of each location; reads
/// come from the first back end that holds the key.
class CombinedPlayerPrefs {
public:
    static void SetFloat(const std::string& a_Key, float a_Value);
    static void SetInt(const std::string& a_Key, int a_Value);
    static void SetString(const std::string& a_Key, const std::string& a_Value);
    static float GetFloat(const std::string& a_Key, float a_DefaultValue = 0);
    static int GetInt(const std::string& a_Key, int a_DefaultValue = 0);
    static std::string GetString(const std::string& a_Key, const std::string& a_DefaultValue = {});
    static bool HasKey(const std::string& a_Key);
    static void Save();
    static void DeleteKey(const std::string& a_Key);
    static void DeleteAll();

    /// Writes a value back, which copies a plain one into the encrypted store. The plain entry stays.
    static void SynchroniseFloat(const std::string& a_Key);
    static void SynchroniseInt(const std::string& a_Key);
    static void SynchroniseString(const std::string& a_Key);
};

} // namespace QNT
