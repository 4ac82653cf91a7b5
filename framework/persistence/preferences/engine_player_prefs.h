#pragma once

#include "framework/persistence/preferences/i_player_prefs.h"

namespace QNT {

/// The engine's own persistent store.
class EnginePlayerPrefs : public IPlayerPrefs {
public:
    static constexpr const char* LOCATION_NAME = "Engine Player Prefs";

    using IPlayerPrefs::_GetFloat, IPlayerPrefs::_GetInt, IPlayerPrefs::_GetString;

    void _SetFloat(const std::string& a_Key, float a_Value) override;
    void _SetInt(const std::string& a_Key, int a_Value) override;
    void _SetString(const std::string& a_Key, const std::string& a_Value) override;
    float _GetFloat(const std::string& a_Key, float a_DefaultValue) const override;
    int _GetInt(const std::string& a_Key, int a_DefaultValue) const override;
    std::string _GetString(const std::string& a_Key, const std::string& a_DefaultValue) const override;
    bool _HasKey(const std::string& a_Key) const override;
    void _Save() override;
    void _DeleteKey(const std::string& a_Key) override;
    void _DeleteAll() override;
    std::string _SaveLocationName() const override { return LOCATION_NAME; }

private:
    virtual std::string StoredKey(const std::string& a_Key) const { return a_Key; }
};

/// The engine's store with a prefix, shared by all instances, in front of every key. `_DeleteAll` still deletes the
/// keys of every user.
class UniqueUserPlayerPrefs : public EnginePlayerPrefs {
public:
    static void SetKeyPrefix(std::string a_KeyPrefix);
    static void ClearKeyPrefix() { SetKeyPrefix({}); }

private:
    std::string StoredKey(const std::string& a_Key) const override;
};

} // namespace QNT
