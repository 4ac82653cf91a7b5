/*
 * Presents two preference back ends as one store. BackEnds builds both once per run state, with
 * the secure one first, and that order decides which value a read finds. Setters go through the
 * list with one back end per location, getters through SourceOf, while saving and deleting reach
 * both back ends. The Synchronise methods join a read to a write.
 */
#include "framework/persistence/preferences/combined_player_prefs.h"

#include "engine/core/per_run.h"
#include "framework/persistence/preferences/engine_player_prefs.h"
#include "framework/persistence/preferences/secure_player_prefs.h"

#include <set>

namespace QNT {
namespace {

struct BackEnds {
    BackEnds()
    {
        m_PossiblePlayerPrefs.push_back(std::make_unique<SecurePlayerPrefs>());
        m_PossiblePlayerPrefs.push_back(std::make_unique<EnginePlayerPrefs>());
        // insert reports true just for a name not seen before, so of two back ends with the same
        // location the earlier one receives the writes.
        std::set<std::string> locations;
        for (const auto& backEnd : m_PossiblePlayerPrefs) {
            if (locations.insert(backEnd->_SaveLocationName()).second)
                m_AlwaysSetPlayerPrefs.push_back(backEnd.get());
        }
    }

    std::vector<std::unique_ptr<IPlayerPrefs>> m_PossiblePlayerPrefs;
    // Points into the list above, which owns the back ends.
    std::vector<IPlayerPrefs*> m_AlwaysSetPlayerPrefs;
};

const auto& All() { return engine::PerRun<BackEnds>().m_PossiblePlayerPrefs; }

const auto& Written() { return engine::PerRun<BackEnds>().m_AlwaysSetPlayerPrefs; }

/// The first back end that holds the key, or else the first of all.
const IPlayerPrefs& SourceOf(const std::string& a_Key)
{
    for (const auto& backEnd : All()) {
        if (backEnd->_HasKey(a_Key))
            return *backEnd;
    }
    // For a key that is held nowhere the first back end still gives a valid object to ask, and it
    // answers with the caller's default.
    return *All().front();
}

} // namespace

void CombinedPlayerPrefs::SetFloat(const std::string& a_Key, float a_Value)
{
    for (IPlayerPrefs* backEnd : Written())
        backEnd->_SetFloat(a_Key, a_Value);
}

void CombinedPlayerPrefs::SetInt(const std::string& a_Key, int a_Value)
{
    for (IPlayerPrefs* backEnd : Written())
        backEnd->_SetInt(a_Key, a_Value);
}

void CombinedPlayerPrefs::SetString(const std::string& a_Key, const std::string& a_Value)
{
    for (IPlayerPrefs* backEnd : Written())
        backEnd->_SetString(a_Key, a_Value);
}

float CombinedPlayerPrefs::GetFloat(const std::string& a_Key, float a_DefaultValue)
{
    return SourceOf(a_Key)._GetFloat(a_Key, a_DefaultValue);
}

int CombinedPlayerPrefs::GetInt(const std::string& a_Key, int a_DefaultValue)
{
    return SourceOf(a_Key)._GetInt(a_Key, a_DefaultValue);
}

std::string CombinedPlayerPrefs::GetString(const std::string& a_Key, const std::string& a_DefaultValue)
{
    return SourceOf(a_Key)._GetString(a_Key, a_DefaultValue);
}

// When no back end holds the key, the first one is asked again and answers false.
bool CombinedPlayerPrefs::HasKey(const std::string& a_Key) { return SourceOf(a_Key)._HasKey(a_Key); }

void CombinedPlayerPrefs::Save()
{
    for (const auto& backEnd : All())
        backEnd->_Save();
}

void CombinedPlayerPrefs::DeleteKey(const std::string& a_Key)
{
    // Reads search both back ends, so an entry left in either would show up again after the
    // delete.
    for (const auto& backEnd : All())
        backEnd->_DeleteKey(a_Key);
}

void CombinedPlayerPrefs::DeleteAll()
{
    for (const auto& backEnd : All())
        backEnd->_DeleteAll();
}

void CombinedPlayerPrefs::SynchroniseFloat(const std::string& a_Key)
{
    // Without this test an absent key would be created with the default value, here 0.
    if (HasKey(a_Key))
        SetFloat(a_Key, GetFloat(a_Key));
}

void CombinedPlayerPrefs::SynchroniseInt(const std::string& a_Key)
{
    if (HasKey(a_Key))
        SetInt(a_Key, GetInt(a_Key));
}

void CombinedPlayerPrefs::SynchroniseString(const std::string& a_Key)
{
    if (HasKey(a_Key))
        SetString(a_Key, GetString(a_Key));
}

} // namespace QNT
