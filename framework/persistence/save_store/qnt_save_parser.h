#pragma once

#include "engine/core/event.h"
#include "framework/persistence/save_store/qnt_save_file.h"

namespace QNT::SaveSystem {

/// A save system that takes over the store's start-up. It is found through `engine::TypeRegistry`.
class ISaveSystemHandler {
public:
    virtual ~ISaveSystemHandler() = default;

    virtual bool UseOverrideSaveSystem() const = 0;
    virtual void Initialise() = 0;
};

/// What the store throws in its own words.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Named saves, one of them current, with a binary and a JSON file each in the folder "/Saves/" of the persistent
/// data path. The current save is loaded at start-up and written at quit.
class qntSaveParser {
public:
    using Save = std::shared_ptr<qntSaveFile>;
    /// With the key and the value as the caller gave it.
    using SetDelegate = engine::Event<const std::string&, const engine::Value&>;
    /// With the key and the type that is asked for.
    using GetDelegate = engine::Event<const std::string&, const engine::Type&>;
    using DeleteDelegate = engine::Event<const std::string&>;

    static SetDelegate& PreSetEvent();
    static SetDelegate& PostSetEvent();
    static GetDelegate& PreGetEvent();
    /// Before the deletion, and for a missing key too.
    static DeleteDelegate& DeleteKeyEvent();
    /// After the deletion.
    static engine::Event<>& DeleteAllEvent();

    /// Start-up hook, after the first scene.
    static void InitialiseOnApplicationStart() { Initialise(); }
    static void Initialise();
    /// Whatever goes wrong is reported in one sentence, and the game goes on with an empty save. A damaged file is
    /// kept under another name, out of reach of the write at quit; a file that cannot be read, or that is no file,
    /// is left where it is, and so is a folder that cannot be made: then the quit writes nothing.
    static void InitialiseDefaultSystem();
    /// A failed write is reported in one sentence and leaves the old file whole.
    static void OnApplicationQuitting();

    static Save CurrentSave();
    /// The new save becomes current. Throws when one of that name is known.
    static Save CreateSave(const std::string& a_saveName);
    static Save GetSave(const std::string& a_saveName);
    static bool SetCurrentSave(const std::string& a_saveInstanceName);
    static void SetCurrentSave(Save a_saveInstance);
    /// Only forgets the save: its files stay, and so does its being current.
    static bool DeleteSave(const std::string& a_saveName);
    static bool DeleteSave(const Save& a_saveFileToDelete);

    /// A failed write of either form throws and leaves the old file whole. The binary form's SaveError holds its cause
    /// as a nested exception.
    static void SaveBinaryToDisk(const qntSaveFile& a_fileToSave);
    static void SaveJSONtoDisk(const qntSaveFile& a_fileToSave);
    /// The record that is read replaces the caller's and the known one of its name, and becomes current. False when
    /// there is no file; throws a SaveError, with its cause nested, when it cannot be read. A file larger than any save
    /// counts as damaged.
    static bool LoadFileBinaryFromDisk(Save& a_saveFileToLoad);
    /// Fills the record, with every number as a double, and makes it current. False when the file is missing,
    /// malformed or larger than any save.
    static bool LoadFileJSONfromDisk(const Save& a_saveFileToLoad);
    /// Only the binary file.
    static void DeleteFileFromDisk(const qntSaveFile& a_fileToRemove) { DeleteFile(a_fileToRemove.Name()); }
    static void DeleteFile(const std::string& a_fileName);

    /// Converts the value and stores it in the current save.
    static void Set(const std::string& a_key, const engine::Value& a_value);
    /// Throws std::out_of_range for a missing key.
    template <class T> static T GetValue(const std::string& a_key)
    {
        PreGetEvent().Invoke(a_key, engine::TypeOf<T>());
        return ParseObjectFromDict<T>(GetValue(a_key));
    }
    /// These two neither convert nor raise events.
    static engine::Value GetValue(const std::string& a_key);
    static void SetValue(const std::string& a_key, const engine::Value& a_value);
    static bool HasKey(const std::string& a_key);
    static bool DeleteKey(const std::string& a_key);
    static void DeleteAll();
    static std::vector<std::string> GetAllKeys();

    /// The save value of a known kind (see `qntSaveParseMethods`) or of a reflected class. Throws for none, a list or
    /// a map.
    static engine::Value ParseObjectForDict(const engine::Value& a_objectToParse);
    static engine::Value GetDictionaryFromObject(const engine::Value& a_ObjectToParse)
    {
        return ParseObjectForDict(a_ObjectToParse);
    }
    /// The marked properties and then the marked fields. One that is not of a known kind is left out with a warning.
    static engine::ValueMap ParseToDict(const engine::Value& a_classInstance);

    /// The way back. None gives a default `T`, and a member that the map lacks keeps its default.
    template <class T> static T ParseFromDict(const engine::Value& a_retrievedObj)
    {
        return ParseFromDict(a_retrievedObj, engine::TypeOf<T>()).template Unbox<T>();
    }
    template <class T> static T ParseObjectFromDict(const engine::Value& a_objectToParse)
    {
        return ParseFromDict<T>(a_objectToParse);
    }
    template <class T> static T GetObjectFromDictionary(const engine::Value& a_ObjectToParse)
    {
        return ParseFromDict<T>(a_ObjectToParse);
    }

    /// A new instance of the one registered class that implements `T`; none when there is none, and throws for several.
    template <class T> static std::shared_ptr<T> GetInstanceClassThatImplement()
    {
        return std::static_pointer_cast<T>(CreateOnlyImplementation(engine::TypeOf<T>()));
    }

private:
    static engine::Value ParseFromDict(const engine::Value& a_retrievedObj, const engine::Type& a_Type);
    static std::shared_ptr<void> CreateOnlyImplementation(const engine::Type& a_Interface);
};

} // namespace QNT::SaveSystem
