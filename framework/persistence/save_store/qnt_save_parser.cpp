/*
 * Keeps the named saves in one StoreState that the methods reach through State(). Start-up hands
 * over to an override handler if one asks for it; otherwise it makes the folder, settles which
 * save is current and loads that save's binary file. The key methods then work on the current save
 * in memory, and the quit writes it back unless writeAtQuit was cleared. Failures of the binary
 * load and write travel as a SaveError with the cause nested inside, which start-up and quit
 * unpack to choose their message.
 */
#include "framework/persistence/save_store/qnt_save_parser.h"

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/unicode.h"
#include "engine/reflection/type_registry.h"
#include "engine/storage/files.h"

namespace QNT::SaveSystem {

using namespace engine;
using Save = qntSaveParser::Save;

namespace {

constexpr const char* m_saveFolder = "/Saves/";
constexpr const char* JSON_EXTENSION = ".json";

/// Far above any save, which holds a few entries: past it the file counts as damaged, and the writers refuse it.
constexpr std::size_t MAX_FILE_SIZE = 4 << 20;

/// Writes a save's file, unless the loader would refuse it for its size.
void WriteSaveFile(const std::string& a_Path, std::string_view a_Bytes)
{
    // The limit itself still passes: 4194304 bytes are written, 4194305 throw. The check comes
    // before the write, so a refused save leaves the file on disk untouched.
    if (a_Bytes.size() > MAX_FILE_SIZE)
        throw TooLargeError(fmt::format("The file would take {} bytes, and the loader reads no more than {}.",
                                        a_Bytes.size(), MAX_FILE_SIZE));
    WriteFileAtomically(a_Path, a_Bytes);
}

struct StoreState {
    // No entry is null: CreateSave adds fresh records and a binary load only swaps in another one.
    // GetSave relies on this, since it dereferences each entry to read its name.
    std::vector<Save> m_saveFiles;
    // Shares its record with the list as a rule, but may be null before start-up, or point to a
    // save that DeleteSave has already dropped from the list.
    Save m_currentSave;
    /// Cleared when the start-up could not read the file or make the folder, so that the quit writes nothing.
    bool writeAtQuit = true;
    qntSaveParser::SetDelegate preSet, postSet;
    qntSaveParser::GetDelegate preGet;
    qntSaveParser::DeleteDelegate deleteKey;
    Event<> deleteAll;
};

StoreState& State() { return PerRun<StoreState>(); }

// Turns a null save into a SaveError instead of a null dereference. The reference lives only as
// long as some shared pointer still holds the record.
qntSaveFile& Required(const Save& a_Save)
{
    if (!a_Save)
        throw SaveError("[qntSaveParser] There is no save to work on!");
    return *a_Save;
}

qntSaveFile& Current() { return Required(State().m_currentSave); }

std::string SaveFolder() { return Application::PersistentDataPath().string() + m_saveFolder; }

std::string PathOf(const std::string& a_Name, const char* a_Extension)
{
    return SaveFolder() + qntSaveFile::CheckedName(a_Name) + a_Extension;
}

/// What the file system said, when a failure of the store comes from there.
struct FileSystemCause {
    std::error_code code;
    bool notAFile = false;
};

// Unwraps one level of nesting. An error with nothing nested makes rethrow_if_nested return
// quietly, and a nested error of another kind is swallowed, so both end in nullopt.
std::optional<FileSystemCause> CauseOf(const std::exception& a_Error)
{
    try {
        std::rethrow_if_nested(a_Error);
    } catch (const NotARegularFileError& cause) {
        // Handlers are tried in order, so this one comes first to set notAFile before the general
        // one can match.
        return FileSystemCause{cause.code(), true};
    } catch (const std::filesystem::filesystem_error& cause) {
        return FileSystemCause{cause.code()};
    } catch (...) {
    }
    return std::nullopt;
}

bool IsTooLarge(const std::exception& a_Error)
{
    try {
        std::rethrow_if_nested(a_Error);
    } catch (const TooLargeError&) {
        // The catch-all after this is needed as well: without it, a nested error of another type
        // would escape into the caller, which is itself handling a failure.
        return true;
    } catch (...) {
    }
    return false;
}

/// Reports a save that the start-up could not load, in one sentence; the log keeps the details.
void ReportUnloaded(const SaveError& a_Error, const std::string& a_Path)
{
    Log::Message(a_Error.what());
    const std::string shown = Excerpt(a_Path);
    const std::optional<FileSystemCause> cause = CauseOf(a_Error);
    if (cause && cause->notAFile) {
        State().writeAtQuit = false;
        Log::Error(fmt::format("{} is not a file, so it is left as it is and the save is kept only until the game is "
                               "closed.",
                               shown));
    } else if (cause) {
        State().writeAtQuit = false;
        Log::Error(fmt::format("{} cannot be read ({}), so it is left as it is and the save is kept only until the "
                               "game is closed.",
                               shown, cause->code.message()));
    } else {
        // With no file-system cause, the content itself was refused. Moving the file away frees
        // its path, so writeAtQuit stays set and the quit can write a new file there.
        try {
            const std::filesystem::path aside = SetAsideDamagedFile(a_Path);
            Log::Error(fmt::format("{} is damaged, so it is kept as {} and the game starts with an empty save.", shown,
                                   aside.filename().string()));
        } catch (const std::filesystem::filesystem_error& error) {
            // The damaged file still sits at the save's path, so the write at quit would replace
            // it.
            State().writeAtQuit = false;
            Log::Error(fmt::format("{} is damaged and cannot be kept aside ({}), so the game starts with an empty "
                                   "save and does not write over it.",
                                   shown, error.code().message()));
        }
    }
}

} // namespace

qntSaveParser::SetDelegate& qntSaveParser::PreSetEvent() { return State().preSet; }

qntSaveParser::SetDelegate& qntSaveParser::PostSetEvent() { return State().postSet; }

qntSaveParser::GetDelegate& qntSaveParser::PreGetEvent() { return State().preGet; }

qntSaveParser::DeleteDelegate& qntSaveParser::DeleteKeyEvent() { return State().deleteKey; }

Event<>& qntSaveParser::DeleteAllEvent() { return State().deleteAll; }

void qntSaveParser::Initialise()
{
    // The lookup throws when several handlers can be created, and then neither start-up runs. A
    // handler that declines the override is dropped and the default system starts.
    const auto handler = GetInstanceClassThatImplement<ISaveSystemHandler>();
    if (handler && handler->UseOverrideSaveSystem())
        handler->Initialise();
    else
        InitialiseDefaultSystem();
}

void qntSaveParser::InitialiseDefaultSystem()
{
    // Unsubscribing first keeps a repeated start-up from adding a second subscription, which would
    // write the save twice at quit.
    Application::OnQuitting().Unsubscribe(&OnApplicationQuitting);
    Application::OnQuitting().Subscribe(&OnApplicationQuitting);
    State().writeAtQuit = true;
    std::error_code error;
    // The test is on the error code and not on the result, because create_directories also returns
    // false when the folder already exists.
    if (std::filesystem::create_directories(SaveFolder(), error); error) {
        State().writeAtQuit = false;
        // SaveFolder() ends in a slash, so parent_path() only strips that: "/data/Saves/" is shown
        // as "/data/Saves".
        Log::Error(fmt::format("{} cannot be made into a folder ({}), so the save is kept only until the game is "
                               "closed.",
                               Excerpt(std::filesystem::path(SaveFolder()).parent_path().string()), error.message()));
    } else
        RemoveLeftoversInFolder(SaveFolder());
    // A save chosen before start-up is kept. Otherwise the first known one is taken, and a default
    // one is created only when the list is empty, so its name cannot clash.
    if (!CurrentSave())
        SetCurrentSave(State().m_saveFiles.empty() ? CreateSave(qntSaveFile::DefaultFileName)
                                                   : State().m_saveFiles.front());

    // A local copy, because the load replaces the pointer it is given. If the load throws, the
    // copy still points to the old record, whose name the handler below needs.
    Save save = CurrentSave();
    try {
        LoadFileBinaryFromDisk(save);
    } catch (const SaveError& failure) {
        ReportUnloaded(failure, PathOf(save->Name(), qntSaveFile::FileExtension));
    }
}

void qntSaveParser::OnApplicationQuitting()
{
    const Save save = CurrentSave();
    if (!save || !State().writeAtQuit)
        return;
    try {
        SaveBinaryToDisk(*save);
    } catch (const SaveError& failure) {
        Log::Message(failure.what());
        // The reason is picked in order: a file-system error, then the size limit, and whatever
        // remains is put down to a value that cannot be stored.
        const std::optional<FileSystemCause> cause = CauseOf(failure);
        Log::Error(fmt::format("The save {} cannot be written ({}), so what was saved before stays as it was.",
                               Excerpt(save->Name()),
                               cause                 ? cause->code.message()
                               : IsTooLarge(failure) ? "it would be larger than the game reads back"
                                                     : "it holds a value that cannot be stored"));
    }
}

Save qntSaveParser::CurrentSave() { return State().m_currentSave; }

Save qntSaveParser::CreateSave(const std::string& a_saveName)
{
    // Only the list is searched. A file of that name on disk does not stop the creation, and
    // writing the new save would replace it.
    if (GetSave(a_saveName))
        throw SaveError("Cannot create save files with the same name!");
    // emplace_back returns the stored element, so the list and the current save share one record.
    return State().m_currentSave = State().m_saveFiles.emplace_back(std::make_shared<qntSaveFile>(a_saveName));
}

Save qntSaveParser::GetSave(const std::string& a_saveName)
{
    const auto save = std::ranges::find(State().m_saveFiles, a_saveName, &qntSaveFile::Name);
    return save == State().m_saveFiles.end() ? nullptr : *save;
}

bool qntSaveParser::SetCurrentSave(const std::string& a_saveInstanceName)
{
    const Save save = GetSave(a_saveInstanceName);
    if (save)
        SetCurrentSave(save);
    return save != nullptr;
}

// Takes the pointer unchecked: the record need not be in the list, and after a null the key
// methods throw through Current().
void qntSaveParser::SetCurrentSave(Save a_saveInstance) { State().m_currentSave = std::move(a_saveInstance); }

// An unknown name becomes a null pointer, which matches no entry, so the result is false.
bool qntSaveParser::DeleteSave(const std::string& a_saveName) { return DeleteSave(GetSave(a_saveName)); }

bool qntSaveParser::DeleteSave(const Save& a_saveFileToDelete)
{
    // Compares pointers and not names, so a different record that bears the same name stays in the
    // list.
    return std::erase(State().m_saveFiles, a_saveFileToDelete) > 0;
}

void qntSaveParser::SaveBinaryToDisk(const qntSaveFile& a_fileToSave)
{
    try {
        WriteSaveFile(PathOf(a_fileToSave.Name(), qntSaveFile::FileExtension), AsText(a_fileToSave.ToBinary()));
    } catch (const std::exception& error) {
        // Has to run inside the handler, since throw_with_nested captures the exception being
        // handled; CauseOf and IsTooLarge read it later. Catching std::exception lets the quit get
        // by with a handler for SaveError alone.
        std::throw_with_nested(SaveError(
            fmt::format("[qntSaveParser] Error saving file: {}\n{}", Excerpt(a_fileToSave.Name()), error.what())));
    }
}

void qntSaveParser::SaveJSONtoDisk(const qntSaveFile& a_fileToSave)
{
    const std::optional<std::string> text = a_fileToSave.ToJson();
    if (!text)
        throw SaveError(fmt::format("[qntSaveParser] Error saving file: {}\nIt holds a value that JSON cannot.",
                                    Excerpt(a_fileToSave.Name())));
    // Only the size refusal is wrapped; a file-system error reaches the caller in its own type.
    try {
        WriteSaveFile(PathOf(a_fileToSave.Name(), JSON_EXTENSION), *text);
    } catch (const TooLargeError& error) {
        std::throw_with_nested(SaveError(
            fmt::format("[qntSaveParser] Error saving file: {}\n{}", Excerpt(a_fileToSave.Name()), error.what())));
    }
}

bool qntSaveParser::LoadFileBinaryFromDisk(Save& a_saveFileToLoad)
{
    // Stands outside the try so that the SaveError for a null save is not wrapped in a second one.
    const std::string path = PathOf(Required(a_saveFileToLoad).Name(), qntSaveFile::FileExtension);
    try {
        // A link in the file's place counts as there, so that one which leads nowhere is reported and kept.
        if (std::filesystem::symlink_status(path).type() == std::filesystem::file_type::not_found)
            return false;
        // The assignment comes last, so a file that cannot be read or decoded leaves the caller's
        // record as it was.
        a_saveFileToLoad = std::make_shared<qntSaveFile>(
            qntSaveFile::FromBinary(AsBytes(ReadFile(path, MAX_FILE_SIZE)), a_saveFileToLoad->Name()));
    } catch (const std::exception& error) {
        std::throw_with_nested(
            SaveError(fmt::format("[qntSaveParser] Error loading file: {}\n{}", path, error.what())));
    }
    // Otherwise choosing this save again by name, and quitting, would write the stale record over the file.
    std::ranges::replace(State().m_saveFiles, GetSave(a_saveFileToLoad->Name()), a_saveFileToLoad);
    // The loaded record becomes current even when its name is not listed. In that case GetSave
    // gave null above, the replacement matched nothing, and the list stays as it was.
    SetCurrentSave(a_saveFileToLoad);
    return true;
}

bool qntSaveParser::LoadFileJSONfromDisk(const Save& a_saveFileToLoad)
{
    const std::string path = PathOf(Required(a_saveFileToLoad).Name(), JSON_EXTENSION);
    // Unlike the check for the binary file, exists() follows links, so a link that leads nowhere
    // counts as a missing file.
    if (!std::filesystem::exists(path))
        return false;
    try {
        // Fills the record in place, so the list and other holders of the pointer see the new
        // values without any replacement.
        if (!a_saveFileToLoad->FillFromJson(ReadFile(path, MAX_FILE_SIZE)))
            return false;
    } catch (const FormatError&) {
        return false;
    }
    SetCurrentSave(a_saveFileToLoad);
    return true;
}

void qntSaveParser::DeleteFile(const std::string& a_fileName)
{
    // A missing file is no error here, while other failures throw filesystem_error. The save stays
    // in memory, so if it is current the quit can write the file again.
    std::filesystem::remove(PathOf(a_fileName, qntSaveFile::FileExtension));
}

void qntSaveParser::Set(const std::string& a_key, const Value& a_value)
{
    // Both events carry the caller's value, while the save receives the converted one. If the
    // conversion throws, the first event has already been raised and the second never is.
    PreSetEvent().Invoke(a_key, a_value);
    SetValue(a_key, ParseObjectForDict(a_value));
    PostSetEvent().Invoke(a_key, a_value);
}

Value qntSaveParser::GetValue(const std::string& a_key) { return Current().Get(a_key); }

void qntSaveParser::SetValue(const std::string& a_key, const Value& a_value) { Current().Set(a_key, a_value); }

bool qntSaveParser::HasKey(const std::string& a_key) { return Current().HasKey(a_key); }

bool qntSaveParser::DeleteKey(const std::string& a_key)
{
    // Raised first, so a subscriber can still read the value that is about to go.
    DeleteKeyEvent().Invoke(a_key);
    return Current().DeleteKey(a_key);
}

void qntSaveParser::DeleteAll()
{
    // Comes before the event, so subscribers find the save already emptied, and without a current
    // save it throws before they hear anything.
    Current().DeleteAll();
    DeleteAllEvent().Invoke();
}

std::vector<std::string> qntSaveParser::GetAllKeys() { return Current().GetAllKeys(); }

std::shared_ptr<void> qntSaveParser::CreateOnlyImplementation(const Type& a_Interface)
{
    std::vector<std::shared_ptr<void>> instances;
    for (const TypeRegistry::Implementation& implementation : TypeRegistry::Current().ImplementationsOf(a_Interface)) {
        // A class whose instance cannot be made is logged and not counted, so two registered
        // classes of which one fails still yield the other. The caller casts the void pointer
        // straight back to the interface, so create() has to return a pointer to that part of the
        // object.
        if (std::shared_ptr<void> instance = implementation.create())
            instances.push_back(std::move(instance));
        else
            Log::Error(fmt::format("[qntSaveParser] Error creating instance for type [{}] as a type [{}].",
                                   implementation.type->name, a_Interface.name));
    }
    if (instances.size() > 1)
        throw SaveError("[qntSaveParser] Multiple classes implementing ISaveSystemHandler interface!!!");
    return instances.empty() ? nullptr : instances.front();
}

} // namespace QNT::SaveSystem
