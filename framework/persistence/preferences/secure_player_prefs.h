#pragma once

#include "framework/persistence/preferences/i_player_prefs.h"

namespace QNT {

/// Keeps values in `LocalPlayerPrefs` under the digest of their key, marked with a prefix and encrypted with the key
/// text of `qntBuildToolConfig`. An entry that was changed outside the game is reported and reads as zero or empty,
/// not as the default.
class SecurePlayerPrefs : public IPlayerPrefs {
public:
    static void SetInt(const std::string& a_Key, int a_Value);
    static void SetFloat(const std::string& a_Key, float a_Value);
    static void SetString(const std::string& a_Key, const std::string& a_Value);
    static int GetInt(const std::string& a_Key, int a_DefaultValue = 0);
    static float GetFloat(const std::string& a_Key, float a_DefaultValue = 0);
    static std::string GetString(const std::string& a_Key, const std::string& a_DefaultValue = {});
    static bool HasKey(const std::string& a_Key);
    static void DeleteKey(const std::string& a_Key);
    /// Deletes the plain entries of the local store too.
    static void DeleteAll();
    static void Save();

    /// To and from Base64 text. A failure is a logged warning and answers the empty text.
    static std::string Encrypt(const std::string& a_StringToEncrypt);
    static std::string Decrypt(const std::string& a_StringToDecrypt);

    using IPlayerPrefs::_GetFloat, IPlayerPrefs::_GetInt, IPlayerPrefs::_GetString;

    void _SetFloat(const std::string& a_Key, float a_Value) override { SetFloat(a_Key, a_Value); }
    void _SetInt(const std::string& a_Key, int a_Value) override { SetInt(a_Key, a_Value); }
    void _SetString(const std::string& a_Key, const std::string& a_Value) override { SetString(a_Key, a_Value); }
    float _GetFloat(const std::string& a_Key, float a_Default) const override { return GetFloat(a_Key, a_Default); }
    int _GetInt(const std::string& a_Key, int a_Default) const override { return GetInt(a_Key, a_Default); }
    std::string _GetString(const std::string& a_Key, const std::string& a_Default) const override
    {
        return GetString(a_Key, a_Default);
    }
    bool _HasKey(const std::string& a_Key) const override { return HasKey(a_Key); }
    void _Save() override { Save(); }
    void _DeleteKey(const std::string& a_Key) override { DeleteKey(a_Key); }
    void _DeleteAll() override { DeleteAll(); }
    std::string _SaveLocationName() const override;
};

} // namespace QNT
