#pragma once

#include "engine/core/event.h"
#include "engine/storage/bytes.h"

#include <optional>
#include <string>

namespace QNT {

class EngineSerializer;

/// The key-value store that the game keeps its progress and settings in, over the back end chosen for the build.
class LocalPlayerPrefs {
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

    /// Deleting schedules no auto-save: call `Save`.
    static void DeleteKey(const std::string& a_Key);
    static void DeleteAll();

    /// Also cancels a pending auto-save.
    static void Save();
    /// Raised by every `Save`, whether or not anything had changed.
    static engine::Event<>& OnLocalPlayerPrefsSaved();

    /// While on, the first change schedules one save, a set number of real seconds later. Off at first.
    static void EnableAutoSave();
    /// A save that is already pending still runs.
    static void DisableAutoSave();
    static void SetAutoSaveTime(float a_Time);

    static constexpr bool IsUsingInMemoryPlayerPrefs() { return false; }

    /// The store's byte image for platform storage. The engine's store persists by itself, so with it the image is
    /// empty and a loaded one is ignored.
    static engine::Bytes SerializePlayerPrefsToBytes();
    static void SerializePlayerPrefs(EngineSerializer* /*a_US*/) {}
    static void DeserializePlayerPrefs(const std::optional<engine::Bytes>& a_ByteData);
    static void DeserializePlayerPrefs(EngineSerializer* /*a_US*/) {}
};

} // namespace QNT
