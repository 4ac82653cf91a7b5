/*
 * Keeps the preferences in memory in one Store and mirrors them to a JSON file. Open fills the
 * store through Parse, the setters and deleters change it and mark it as changed, and Save prints
 * it back only if that mark is set. An empty `file` path in the store means that nothing may be
 * written, which is how Open protects a file that it could not read. What Print writes has to be
 * readable by Parse, so the two share the section names and the size limit.
 */
#include "engine/storage/preferences.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/unicode.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The variant's index selects the section in Print, so an int (index 0) goes under "ints".
// Reordering either list alone would file values under the wrong type.
constexpr const char* SECTIONS[] = {"ints", "floats", "strings"}; // In the order of `Value`.

// Limits that no file of the store comes near: it has two levels, and a few dozen short entries. The reader keeps to
// them, and the writer refuses what the reader would.
constexpr int MAX_DEPTH = 16;
constexpr std::size_t MAX_FILE_SIZE = 4 << 20;

struct Store {
    /// Where the values were read from.
    std::filesystem::path source;
    /// The name of the copy that KeepDamagedCopy has made.
    std::string copy;
    std::filesystem::path file;
    /// The file lies in a stand-in folder, which goes when the game exits: whether it is written matters to no one.
    bool standIn = false;
    Values values;
    bool changed = false;
    /// A write has failed, and been reported; the next failure is not.
    bool failing = false;
};

void Set(std::string_view a_Key, Value a_Value)
{
    Store& store = Service<Store>();
    const auto [entry, added] = store.values.try_emplace(std::string(a_Key), a_Value);
    // An existing entry is replaced and the old value compared with the new, so setting 5 over 5
    // does not call for a write. A different type under the same key counts as a change, and so
    // does NaN, which equals nothing.
    store.changed |= added || std::exchange(entry->second, a_Value) != a_Value;
}

template <class T> T Get(std::string_view a_Key, T a_Default)
{
    const Values& values = Service<Store>().values;
    const auto entry = values.find(a_Key);
    // The stored type has to be exactly T, with no conversion: a key that holds the float 2.0
    // gives GetInt its default.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : a_Default;
}

/// JSON has no number for infinity or NaN, so those are written as texts.
Json FloatToJson(float a_Value) { return std::isfinite(a_Value) ? Json(a_Value) : Json(std::to_string(a_Value)); }

float FloatFromJson(const Json& a_Json)
{
    // A text that std::stof cannot read throws, which Open treats as a damaged file.
    return a_Json.is_string() ? std::stof(a_Json.get<std::string>()) : a_Json.get<float>();
}

int IntFromJson(const Json& a_Json)
{
    // get<int> narrows silently, so the result is compared with the number as a double: 4294967297
    // narrows to 1, which differs, and is refused. A number written as 3.0 is no integer here and
    // is refused too.
    if (!a_Json.is_number_integer() || a_Json.get<double>() != double(a_Json.get<int>()))
        throw std::invalid_argument("a value under \"ints\" is no 32-bit integer");
    return a_Json.get<int>();
}

Values Parse(const std::string& a_Text)
{
    // The callback runs during parsing, so input that is nested too deeply stops the parser early
    // instead of being built first. Returning true keeps the value.
    const Json document = Json::parse(a_Text, [](int a_Depth, Json::parse_event_t, const Json&) {
        if (a_Depth > MAX_DEPTH)
            throw FormatError(fmt::format("The values are nested more than {} deep.", MAX_DEPTH));
        return true;
    });
    // get_ref throws when the root, or a section below, is not an object. A section that is absent
    // is simply skipped.
    const auto& root = document.get_ref<const Json::object_t&>();
    Values values;
    const auto readSection = [&](const char* a_Name, auto a_Convert) {
        if (const auto section = root.find(a_Name); section != root.end()) {
            for (const auto& [key, json] : section->second.get_ref<const Json::object_t&>())
                values[key] = a_Convert(json);
        }
    };
    // The sections are read in this order into one map, so a key found in several keeps the last:
    // a text wins over a float, and a float over an int.
    readSection(SECTIONS[0], IntFromJson);
    readSection(SECTIONS[1], FloatFromJson);
    readSection(SECTIONS[2], [](const Json& a_Json) { return a_Json.get<std::string>(); });
    return values;
}

std::string Print(const Values& a_Values)
{
    Json root;
    // Creates the three sections up front, so that an empty store still prints each as an empty
    // object.
    for (const char* section : SECTIONS)
        root[section] = Json::object();
    for (const auto& [key, value] : a_Values) {
        // Floats take their own path because the library prints an infinite or NaN number as null,
        // which FloatFromJson could not read back.
        const float* number = std::get_if<float>(&value);
        root[SECTIONS[value.index()]][key] =
            number ? FloatToJson(*number) : std::visit([](const auto& a_Value) { return Json(a_Value); }, value);
    }
    // With `replace`, bytes that are no valid UTF-8 come out as U+FFFD; the default handling would
    // throw and stop the save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace

void Preferences::SetInt(std::string_view a_Key, int a_Value) { Set(a_Key, a_Value); }

void Preferences::SetFloat(std::string_view a_Key, float a_Value) { Set(a_Key, a_Value); }

void Preferences::SetString(std::string_view a_Key, std::string_view a_Value) { Set(a_Key, std::string(a_Value)); }

int Preferences::GetInt(std::string_view a_Key, int a_Default) { return Get(a_Key, a_Default); }

float Preferences::GetFloat(std::string_view a_Key, float a_Default) { return Get(a_Key, a_Default); }

std::string Preferences::GetString(std::string_view a_Key, std::string_view a_Default)
{
    // The default becomes a std::string so that Get looks for the type that the variant holds.
    return Get(a_Key, std::string(a_Default));
}

bool Preferences::HasKey(std::string_view a_Key) { return Service<Store>().values.contains(a_Key); }

void Preferences::DeleteKey(std::string_view a_Key)
{
    Store& store = Service<Store>();
    store.changed |= store.values.erase(std::string(a_Key)) > 0;
}

void Preferences::DeleteAll()
{
    Store& store = Service<Store>();
    // Clearing a store that is already empty changes nothing, so it causes no write.
    store.changed |= !std::exchange(store.values, {}).empty();
}

void Preferences::Save()
{
    Store& store = Service<Store>();
    if (!store.changed || store.file.empty())
        return;
    const std::string text = Print(store.values);
    // Open refuses a larger file, so writing one would lose the progress at the next start.
    // `changed` stays set, and a later Save tries again once the values have shrunk.
    if (text.size() > MAX_FILE_SIZE) {
        if (!std::exchange(store.failing, true) && !store.standIn)
            Log::Error(fmt::format("Progress is not saved to {}, because it would take {} bytes and the game reads "
                                   "back no more than {}, so the file keeps what was saved before.",
                                   Excerpt(store.file.string()), text.size(), MAX_FILE_SIZE));
        return;
    }
    try {
        WriteFileAtomically(store.file, text);
        // Both marks are cleared only after the write has succeeded. After a failure `changed`
        // stays true, so the next Save retries, and `failing` keeps it from reporting the same
        // trouble again.
        store.changed = store.failing = false;
    } catch (const std::filesystem::filesystem_error& error) {
        if (store.standIn)
            Log::Message(fmt::format("The stand-in preferences were not written: {}", Excerpt(error.what(), 400)));
        else if (!std::exchange(store.failing, true))
            Log::Error(fmt::format("Progress cannot be saved to {} ({}), so the file keeps what was saved before.",
                                   Excerpt(store.file.string()), error.code().message()));
    }
}

std::filesystem::path Preferences::Source() { return Service<Store>().source; }

std::string Preferences::KeepDamagedCopy()
{
    Store& store = Service<Store>();
    // A name that is already there is returned without copying again. After a failed attempt it is
    // still empty, so a later call makes another try.
    if (store.copy.empty() && !store.standIn && !store.file.empty()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(store.file, ignored)) {
            try {
                store.copy = CopyAsideDamagedFile(store.file).filename().string();
            } catch (const std::filesystem::filesystem_error& error) {
                Log::Message(fmt::format("No copy of {} could be kept: {}", Excerpt(store.file.string()),
                                         Excerpt(error.what(), 400)));
            }
        }
    }
    return store.copy;
}

void Preferences::Open(const std::filesystem::path& a_Folder, const std::filesystem::path& a_PlayersFolder)
{
    Store& store = Service<Store>();
    // A stand-in folder starts empty: the values come from the player's own file, which is never written.
    const bool standIn = !a_PlayersFolder.empty() && a_PlayersFolder != a_Folder;
    const std::filesystem::path source = (standIn ? a_PlayersFolder : a_Folder) / FILE_NAME;
    const std::filesystem::path file = a_Folder / FILE_NAME;
    const std::string shown = Excerpt(source.string());
    store.standIn = standIn;
    store.source = source;
    store.copy.clear();
    if (!standIn)
        RemoveLeftovers(file);
    // Whatever cannot be read is left alone: the store keeps no file, so it does not write over it either. That
    // holds for a link that leads nowhere, or round in a loop, as well.
    try {
        // symlink_status looks at the link itself, so a link to nowhere counts as present and goes
        // on to ReadFile. Only a path with nothing at it skips the reading and starts with no
        // values, which is no error.
        if (std::error_code ignored;
            std::filesystem::symlink_status(source, ignored).type() != std::filesystem::file_type::not_found)
            store.values = Parse(ReadFile(source, MAX_FILE_SIZE));
        // Set only after reading and parsing have succeeded. An exception before this line leaves
        // the path unset in a new store, and Save then returns early.
        store.file = file;
    } catch (const NotARegularFileError&) {
        Log::Error(fmt::format("{} is not a file, so it is left as it is and progress will not be saved.", shown));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(fmt::format("{} cannot be read ({}), so it is left as it is and progress will not be saved.", shown,
                               error.code().message()));
    } catch (const std::exception& damage) {
        Log::Message(fmt::format("What is wrong with {}: {}", shown, Excerpt(damage.what(), 400)));
        store.values.clear();
        store.file = file;
        // The damaged file is the player's and is not the one that will be written, so it need not
        // be moved out of the way.
        if (standIn) {
            Log::Error(fmt::format("{} is damaged, so the game starts afresh and leaves the file as it is.", shown));
            return;
        }
        try {
            const std::filesystem::path aside = SetAsideDamagedFile(file);
            Log::Error(fmt::format("{} is damaged, so it is kept as {} and the game starts afresh.", shown,
                                   aside.filename().string()));
        } catch (const std::filesystem::filesystem_error& error) {
            // The damaged file is still in its place, so the path is cleared to keep Save from
            // replacing it.
            store.file.clear();
            Log::Error(fmt::format("{} is damaged and cannot be kept aside ({}), so the game starts afresh and will "
                                   "not save over it.",
                                   shown, error.code().message()));
        }
    }
}

} // namespace engine
