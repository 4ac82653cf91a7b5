/*
 * Passes preference calls on to the engine's Preferences. Calls that take a key first send it
 * through the virtual StoredKey, which is how UniqueUserPlayerPrefs adds its prefix without
 * overriding any of them. Saving and deleting everything take no key, so the prefix has no effect
 * on them.
 */
#include "framework/persistence/preferences/engine_player_prefs.h"

#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"

namespace QNT {

using namespace engine;

namespace {

// Kept outside the objects, so a new prefix takes effect at once in existing instances too.
struct UserState {
    std::string m_KeyPrefix;
};

} // namespace

void EnginePlayerPrefs::_SetFloat(const std::string& a_Key, float a_Value)
{
    Preferences::SetFloat(StoredKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetInt(const std::string& a_Key, int a_Value)
{
    Preferences::SetInt(StoredKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetString(const std::string& a_Key, const std::string& a_Value)
{
    Preferences::SetString(StoredKey(a_Key), a_Value);
}

float EnginePlayerPrefs::_GetFloat(const std::string& a_Key, float a_DefaultValue) const
{
    return Preferences::GetFloat(StoredKey(a_Key), a_DefaultValue);
}

int EnginePlayerPrefs::_GetInt(const std::string& a_Key, int a_DefaultValue) const
{
    return Preferences::GetInt(StoredKey(a_Key), a_DefaultValue);
}

std::string EnginePlayerPrefs::_GetString(const std::string& a_Key, const std::string& a_DefaultValue) const
{
    return Preferences::GetString(StoredKey(a_Key), a_DefaultValue);
}

bool EnginePlayerPrefs::_HasKey(const std::string& a_Key) const { return Preferences::HasKey(StoredKey(a_Key)); }

void EnginePlayerPrefs::_Save() { Preferences::Save(); }

void EnginePlayerPrefs::_DeleteKey(const std::string& a_Key) { Preferences::DeleteKey(StoredKey(a_Key)); }

void EnginePlayerPrefs::_DeleteAll() { Preferences::DeleteAll(); }

void UniqueUserPlayerPrefs::SetKeyPrefix(std::string a_KeyPrefix)
{
    PerRun<UserState>().m_KeyPrefix = std::move(a_KeyPrefix);
}

// Read anew on each call: with the prefix u1_ the key volume is stored as u1_volume. After the
// prefix changes, earlier entries stay in the store under their old names. An empty prefix leads
// to the same entries as EnginePlayerPrefs.
std::string UniqueUserPlayerPrefs::StoredKey(const std::string& a_Key) const
{
    return PerRun<UserState>().m_KeyPrefix + a_Key;
}

} // namespace QNT
