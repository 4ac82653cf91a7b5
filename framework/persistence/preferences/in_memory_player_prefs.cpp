/*
 * Keeps preferences in four maps, one for each value type, and can write them to an
 * EngineSerializer and read them back. The maps live in per-run state that the static methods
 * share. The serialized form is a version followed by the sections in a fixed order, so writing
 * and reading must change together. Reading replaces the current content and does not merge with
 * it.
 */
#include "framework/persistence/preferences/in_memory_player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/persistence/serializer/engine_serializer.h"

#include <map>

namespace QNT {

using namespace engine;

namespace {

constexpr int FIRST_VERSION = 1;
// Data of an earlier version ends after the strings.
constexpr int FIRST_VERSION_WITH_BYTES = 2;

template <class T> using Section = std::map<std::string, T>;

// The types are separate, so one key can hold an int and a string at the same time. HasKey and
// DeleteKey unpack the fields by position and depend on this order.
struct Dictionaries {
    Section<int> m_IntDictionary;
    Section<float> m_FloatDictionary;
    Section<std::string> m_StringDictionary;
    Section<std::optional<Bytes>> m_BytesDictionary;
};

Dictionaries& Maps() { return PerRun<Dictionaries>(); }

// Uses find because the index operator would insert an absent key, which HasKey would then report
// as present.
template <class T> T Lookup(const Section<T>& a_Section, const std::string& a_Key, const T& a_DefaultValue)
{
    const auto entry = a_Section.find(a_Key);
    return entry == a_Section.end() ? a_DefaultValue : entry->second;
}

template <class T> void WriteSection(EngineSerializer& a_US, const Section<T>& a_Section)
{
    // The count comes first, since ReadSection has no other mark for the end. The cast selects the
    // int form that DeserializeInt reads.
    a_US.Serialize(int(a_Section.size()));
    for (const auto& [key, value] : a_Section) {
        a_US.Serialize(key);
        a_US.Serialize(value);
    }
}

template <class T> Section<T> ReadSection(EngineSerializer& a_US, T (EngineSerializer::*a_ReadValue)())
{
    Section<T> section;
    for (int count = a_US.DeserializeInt(); count > 0; --count) {
        // The key is read in a statement of its own. Inside the brackets below it would be read
        // after the value, as an assignment evaluates its right side first.
        const std::string key = a_US.DeserializeString();
        section[key] = (a_US.*a_ReadValue)();
    }
    return section;
}

} // namespace

void InMemoryPlayerPrefs::SetFloat(const std::string& a_Key, float a_Value)
{
    Maps().m_FloatDictionary[a_Key] = a_Value;
}

void InMemoryPlayerPrefs::SetInt(const std::string& a_Key, int a_Value) { Maps().m_IntDictionary[a_Key] = a_Value; }

void InMemoryPlayerPrefs::SetString(const std::string& a_Key, const std::string& a_Value)
{
    Maps().m_StringDictionary[a_Key] = a_Value;
}

void InMemoryPlayerPrefs::SetBytes(const std::string& a_Key, const std::optional<Bytes>& a_Value)
{
    Maps().m_BytesDictionary[a_Key] = a_Value;
}

float InMemoryPlayerPrefs::GetFloat(const std::string& a_Key, float a_DefaultValue)
{
    return Lookup(Maps().m_FloatDictionary, a_Key, a_DefaultValue);
}

int InMemoryPlayerPrefs::GetInt(const std::string& a_Key, int a_DefaultValue)
{
    return Lookup(Maps().m_IntDictionary, a_Key, a_DefaultValue);
}

std::string InMemoryPlayerPrefs::GetString(const std::string& a_Key, const std::string& a_DefaultValue)
{
    return Lookup(Maps().m_StringDictionary, a_Key, a_DefaultValue);
}

std::optional<Bytes> InMemoryPlayerPrefs::GetBytes(const std::string& a_Key)
{
    // An array stored as missing and an absent key both give nothing here; HasKey tells them
    // apart.
    return Lookup(Maps().m_BytesDictionary, a_Key, {});
}

bool InMemoryPlayerPrefs::HasKey(const std::string& a_Key)
{
    const auto& [ints, floats, strings, bytes] = Maps();
    return ints.contains(a_Key) || floats.contains(a_Key) || strings.contains(a_Key) || bytes.contains(a_Key);
}

void InMemoryPlayerPrefs::DeleteKey(const std::string& a_Key)
{
    auto& [ints, floats, strings, bytes] = Maps();
    ints.erase(a_Key);
    floats.erase(a_Key);
    strings.erase(a_Key);
    bytes.erase(a_Key);
}

void InMemoryPlayerPrefs::DeleteAll() { Maps() = {}; }

void InMemoryPlayerPrefs::SerializePlayerPrefs(EngineSerializer* a_US)
{
    // Without a serializer nothing is written, and the maps stay as they are.
    if (!a_US)
        return;
    a_US->Serialize(SERIALIZE_VERSION);
    WriteSection(*a_US, Maps().m_IntDictionary);
    WriteSection(*a_US, Maps().m_FloatDictionary);
    WriteSection(*a_US, Maps().m_StringDictionary);
    WriteSection(*a_US, Maps().m_BytesDictionary);
}

void InMemoryPlayerPrefs::DeserializePlayerPrefs(EngineSerializer* a_US)
{
    // Collected apart from the live maps, so a read that throws leaves the current preferences
    // untouched.
    Dictionaries read;
    // A missing serializer or one without data skips the reading, and the assignment at the end
    // then clears all the preferences.
    if (a_US && !a_US->ByteArray().empty()) {
        const int version = a_US->DeserializeInt();
        if (version < FIRST_VERSION || version > SERIALIZE_VERSION)
            Log::Warning(fmt::format("Unsupported In Memory Player Prefs serialized version of [{}].", version));
        read.m_IntDictionary = ReadSection(*a_US, &EngineSerializer::DeserializeInt);
        read.m_FloatDictionary = ReadSection(*a_US, &EngineSerializer::DeserializeFloat);
        read.m_StringDictionary = ReadSection(*a_US, &EngineSerializer::DeserializeString);
        // For version 1 the byte map stays empty; reading it would look for a count that was not
        // written.
        if (version >= FIRST_VERSION_WITH_BYTES)
            read.m_BytesDictionary = ReadSection(*a_US, &EngineSerializer::DeserializeByteArray);
    }
    Maps() = std::move(read);
}

} // namespace QNT
