#pragma once

#include "framework/persistence/preferences/i_player_prefs.h"

namespace QNT {

class EngineSerializer;

/// Four maps in memory, one for each type of value and shared by all instances, for platforms that store the
/// preferences as one blob. One key can be in all four at once.
class InMemoryPlayerPrefs : public IPlayerPrefs {
public:
    static void SetFloat(const std::string& a_Key, float a_Value);
    static void SetInt(const std::string& a_Key, int a_Value);
    static void SetString(const std::string& a_Key, const std::string& a_Value);
    static void SetBytes(const std::string& a_Key, const std::optional<engine::Bytes>& a_Value);
    static float GetFloat(const std::string& a_Key, float a_DefaultValue = 0);
    static int GetInt(const std::string& a_Key, int a_DefaultValue = 0);
    static std::string GetString(const std::string& a_Key, const std::string& a_DefaultValue = {});
    static std::optional<engine::Bytes> GetBytes(const std::string& a_Key);
    static bool HasKey(const std::string& a_Key);
    static void DeleteKey(const std::string& a_Key);
    static void DeleteAll();

    /// The blob: the version, then the ints, floats, texts and byte arrays, each as a count and its keys and values.
    /// Version 1 has no byte arrays.
    static void SerializePlayerPrefs(EngineSerializer* a_US);

    /// Replaces all four maps; no serializer or an empty one empties them. A blob that ends early throws
    /// std::out_of_range and changes nothing.
    static void DeserializePlayerPrefs(EngineSerializer* a_US);

    using IPlayerPrefs::_GetFloat, IPlayerPrefs::_GetInt, IPlayerPrefs::_GetString;

    void _SetFloat(const std::string& a_Key, float a_Value) override { SetFloat(a_Key, a_Value); }
    void _SetInt(const std::string& a_Key, int a_Value) override { SetInt(a_Key, a_Value); }
    void _SetString(const std::string& a_Key, const std::string& a_Value) override { SetString(a_Key, a_Value); }
    void _SetBytes(const std::string& a_Key, const std::optional<engine::Bytes>& a_Value) override
    {
        SetBytes(a_Key, a_Value);
    }
    std::optional<engine::Bytes> _GetBytes(const std::string& a_Key) const override { return GetBytes(a_Key); }
    float _GetFloat(const std::string& a_Key, float a_Default) const override { return GetFloat(a_Key, a_Default); }
    int _GetInt(const std::string& a_Key, int a_Default) const override { return GetInt(a_Key, a_Default); }
    std::string _GetString(const std::string& a_Key, const std::string& a_Default) const override
    {
        return GetString(a_Key, a_Default);
    }
    bool _HasKey(const std::string& a_Key) const override { return HasKey(a_Key); }
    void _Save() override {}
    void _DeleteKey(const std::string& a_Key) override { DeleteKey(a_Key); }
    void _DeleteAll() override { DeleteAll(); }
    std::string _SaveLocationName() const override { return "In Memory Player Prefs"; }

private:
    static constexpr int SERIALIZE_VERSION = 2;
};

} // namespace QNT
