/*
 * Drives the save store through real engine starts and stops and checks what reaches the Saves
 * folder and what comes back. The fixture hooks the store's initialiser into the start, so a value
 * set in one run goes to disk when the engine stops and is read at the next start. Tests that
 * plant or alter a file therefore stop the engine first; otherwise the write at quit would go over
 * it. The later tests compare whole files before and after a refused write, and take the errors
 * shown to the player as exact lists.
 */
#include "engine/core/errors.h"
#include "engine/reflection/type_registry.h"
#include "engine/storage/files.h"
#include "framework/persistence/save_store/qnt_prefs.h"
#include "framework/persistence/save_store/qnt_save_parse_methods.h"
#include "tests/support/damage.h"
#include "tests/support/engine_test.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace test;
using namespace QNT::SaveSystem;
using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

namespace {

using Store = qntSaveParser;

enum class Tide { Low, High };
// Built on one byte, and refused by the store with "cannot be used as", while Tide, built on int,
// is stored.
enum class Narrow : uint8_t { Only };

// Carries the save-all mark but no members. Boat has no marks of its own, yet its place, tide and
// name come back, so the mark has to count for derived classes too.
struct Everything {
    static void Annotate(Annotations<Everything>& a_Notes) { a_Notes.OnClass(qntSaveAllAttribute{}); }
    ENGINE_REFLECT_CLASS(Everything, (), (), (), ())
};

struct Boat : Everything {
    Vector3 place;
    Tide tide = Tide::Low;

    // The field behind this is not in the reflected list, so the text can reach a save only
    // through the pair Name and SetName.
    std::string Name() const { return name; }
    void SetName(std::string a_Name) { name = a_Name; }
    bool operator==(const Boat& a_Other) const
    {
        return place == a_Other.place && tide == a_Other.tide && name == a_Other.name;
    }

    std::string name;
    ENGINE_REFLECT_CLASS(Boat, (Everything), (place, tide, Name, SetName), (), ())
};

// Mixes the three cases of a class without the save-all mark: berths is marked and stored,
// unmarked is not and reads back as its default, and flagship is marked but skipped because it is
// itself a class.
struct Harbour {
    int berths = 0;
    int unmarked = 0;
    Boat flagship;

    static void Annotate(Annotations<Harbour>& a_Notes)
    {
        a_Notes.OnMember("berths", qntSaveAttribute{});
        a_Notes.OnMember("flagship", qntSaveAttribute{});
    }
    ENGINE_REFLECT_CLASS(Harbour, (), (berths, unmarked, flagship), (), ())
};

// Has no default constructor and no reflection, so it cannot be rebuilt from a save. Set refuses
// it at once, whereas SetValue takes it and the failure comes only when the save is written.
struct Anchor {
    explicit Anchor(int) {}
};

// The number serves only to make distinct types, so that two handlers can be registered side by
// side.
template <int ID> struct Replacement : ISaveSystemHandler {
    bool UseOverrideSaveSystem() const override { return true; }
    void Initialise() override { Log::Message("The replacement took over."); }
};

struct SaveStoreTest : EngineTest {
    SaveStoreTest()
    {
        // Has to be in place before Start, which runs it once the first scene is there.
        m_Game.afterFirstScene = {Store::InitialiseOnApplicationStart};
        Start();
    }

    std::filesystem::path PathOf(const char* a_File) const { return m_Options.dataFolder / "Saves" / a_File; }

    template <class T> void Put(T a_Value)
    {
        // The key is the number of values put so far, so keys are unique within a test and follow
        // the order of the calls: the first value gets "0", the second "1".
        const std::string key = std::to_string(m_Checks.size());
        qntPrefs::Set(key, a_Value);
        // Captures key and value by copy, as the check runs long after this call has returned,
        // often more than once.
        m_Checks.push_back([=] { EXPECT_TRUE(qntPrefs::GetValue<T>(key) == a_Value) << TypeOf<T>().name; });
    }

    void PutEveryKindThatJsonHolds()
    {
        Boat boat;
        boat.place = {1, 2, 0.1f};
        boat.tide = Tide::High;
        boat.name = "Petrel";
        // The comma fold calls Put from left to right, so true gets key "0" and the boat, the
        // nineteenth, gets "18". The 64-bit value stays at 1 << 50, within the 53 bits that a
        // double holds exactly; the extremes are left to the binary test.
        std::apply([&](auto... a_Values) { (Put(a_Values), ...); },
                   std::tuple(true, u'é', int8_t{-8}, uint8_t{200}, int16_t{-300}, uint16_t{60'000}, INT32_MIN,
                              UINT32_MAX, int64_t{1} << 50, 0.1f, 0.1, std::string("\"été\"\n"), Tide::High,
                              Vector2{1, 2}, Vector3{1, 2, 3}, Vector4{1, 2, 3, 4}, Color{0.1f, 0.2f, 0.3f, 0.4f},
                              Color32{1, 2, 254, 255}, boat));
    }

    void CheckAll()
    {
        for (const auto& check : m_Checks)
            check();
    }

    std::vector<std::function<void()>> m_Checks;
};

TEST_F(SaveStoreTest, EveryKindOfValueComesBackAfterARestart)
{
    PutEveryKindThatJsonHolds();
    // These are tried in the binary form only. Their keys go on from the first batch, so INT64_MIN
    // is stored under "19".
    std::apply([&](auto... a_Values) { (Put(a_Values), ...); },
               std::tuple(INT64_MIN, UINT64_MAX, Decimal{"-1.10"}, TimeSpan(-90min),
                          DateTime::FromDate(2020y / 2 / 29, 3h, DateTimeKind::Local),
                          Guid::Parse("01020304-0506-0708-090a-0b0c0d0e0f10")));
    // Restarts a running engine: the checks pass only if the values were written on the way down
    // and read on the way up.
    Start();
    CheckAll();

    // The loaded record is the known one too, so choosing it again loses nothing.
    EXPECT_TRUE(Store::SetCurrentSave("qntSaveFile"));
    Start();
    CheckAll();
}

TEST_F(SaveStoreTest, ValuesComeBackThroughJsonAndFromThereThroughTheBinaryForm)
{
    PutEveryKindThatJsonHolds();
    // A null and an empty list inside a list are easily lost in a text format, so they are
    // compared as a whole at the end.
    Store::SetValue("raw", ValueList{1.0, nullptr, ValueList{}});
    Store::SaveJSONtoDisk(*Store::CurrentSave());
    // Pins the layout, with its tabs and its first key: "0" is true because that was the first
    // value put.
    EXPECT_TRUE(ReadFile(PathOf("qntSaveFile.json")).starts_with("{\n\t\"m_saveData\":{\n\t\t\"0\":true,"));
    // Empties the save in memory, so that the checks after the load can pass only with values from
    // the JSON file.
    Store::DeleteAll();
    ASSERT_TRUE(Store::LoadFileJSONfromDisk(Store::CurrentSave()));
    CheckAll();
    // The values that came from JSON now go through the binary file as well.
    Start();
    CheckAll();
    EXPECT_TRUE(Store::GetValue("raw") == Value(ValueList{1.0, nullptr, ValueList{}}));
}

TEST_F(SaveStoreTest, ReadsConvertWhereTheyCanAndRaiseWhereTheyCannot)
{
    Store::Set("number", 300);
    Store::Set("word", "reed");
    Store::Set("place", Vector3{1, 2, 3});
    EXPECT_EQ(Store::GetValue<float>("number"), 300);
    EXPECT_EQ(Store::GetValue<std::string>("number"), "300");
    // A vector of fewer parts drops the rest, here z. The other way round there is no fourth part
    // to read, so Vector4 raises out_of_range.
    EXPECT_EQ(Store::GetValue<Vector2>("place"), (Vector2{1, 2}));
    // 300 is above 255, the largest uint8_t, and has to raise an error instead of wrapping to 44.
    EXPECT_THROW(Store::GetValue<uint8_t>("number"), std::overflow_error);
    EXPECT_THROW(Store::GetValue<int>("word"), FormatError);
    EXPECT_THROW(Store::GetValue<Tide>("word"), InvalidCastError);
    EXPECT_THROW(Store::GetValue<Vector4>("place"), std::out_of_range);
    EXPECT_THROW(Store::GetValue<Anchor>("place"), SaveError);
    EXPECT_THROW(Store::GetValue<int>("absent"), std::out_of_range);
    // The same absent key raises a different type here: qntPrefs answers with a SaveError and its
    // own message, the store with std::out_of_range.
    EXPECT_THAT([] { qntPrefs::GetValue<int>("absent"); }, ThrowsMessage<SaveError>("Error, key doesn't exist"));
}

TEST_F(SaveStoreTest, WhatCannotBeStoredIsRefusedOrLeftOut)
{
    // Pairs a value with a part of the message it must raise. The match is on std::exception, so
    // the concrete type is left open.
    const std::pair<Value, const char*> refused[] = {
        {std::vector{1, 2}, "Unable to parse provided object to dict"},
        {nullptr, "Unable to parse provided object to dict"},
        {ValueMap{}, "Cannot currently parse dictionary objects!"},
        {Anchor(1), "Classes must have a public default parameterless constructor"},
        {Narrow::Only, "cannot be used as"},
    };
    for (const auto& test : refused)
        EXPECT_THAT([&] { Store::Set("k", test.first); }, ThrowsMessage<std::exception>(HasSubstr(test.second)));
    // A refused Set must not leave the key behind, not even with an empty value.
    EXPECT_FALSE(Store::HasKey("k"));

    Store::Set("k", Harbour{.berths = 3, .unmarked = 4});
    const auto read = Store::GetValue<Harbour>("k");
    // Of berths 3 and unmarked 4, only the marked one was stored, so the read gives 3 and the
    // default 0.
    EXPECT_EQ(std::pair(read.berths, read.unmarked), std::pair(3, 0));
    // The nested class is passed over twice, once when the harbour is stored and once when it is
    // read, with a different message for each.
    EXPECT_EQ(CountLogged("[qntSaveParser] Skipping parsing flagship"), 1);
    EXPECT_EQ(CountLogged("[qntSaveParser] Skipping unfound field: flagship"), 1);
}

TEST_F(SaveStoreTest, EventsSurroundTheKeyOperations)
{
    std::vector<std::string> heard;
    // Adds "+" if the key exists at the moment of the event and "-" if not, which shows on which
    // side of the change the event is raised.
    const auto note = [&](const std::string& a_What) { heard.push_back(a_What + (Store::HasKey("k") ? "+" : "-")); };
    Store::PreSetEvent().Subscribe([&](auto&, auto&) { note("pre"); });
    Store::PostSetEvent().Subscribe([&](auto&, const Value& a_Value) { note(a_Value.GetType()->name); });
    Store::PreGetEvent().Subscribe([&](auto&, auto&) { note("get"); });
    Store::DeleteKeyEvent().Subscribe([&](const std::string& a_Key) { note("delete " + a_Key); });
    Store::DeleteAllEvent().Subscribe([&] { note("all"); });
    qntPrefs::Set("k", Vector2{});
    qntPrefs::GetValue<Vector2>("k");
    EXPECT_FALSE(qntPrefs::DeleteKey("other"));
    qntPrefs::DeleteAll();
    // "pre-" comes before the key exists and the type name after. A delete is announced even for a
    // key that is not there, and "all-" shows that the store was already empty when that event
    // came.
    EXPECT_THAT(heard, ElementsAre("pre-", "engine::Vector2+", "get+", "delete other+", "all-"));
}

TEST_F(SaveStoreTest, SavesAreKnownByNamesThatCannotLeaveTheFolder)
{
    const Store::Save slot = Store::CreateSave("slot");
    // The default save is known from the start, so its name is taken.
    EXPECT_THROW(Store::CreateSave("qntSaveFile"), SaveError);
    // An empty name, a step up, a backslash and an embedded zero. The last needs its length of 3,
    // or the string would end after "a".
    for (const std::string& name : {std::string(), std::string("../up"), std::string("a\\b"), std::string("a\0b", 3)}) {
        EXPECT_THROW(Store::CreateSave(name), std::invalid_argument);
        EXPECT_THROW(Store::DeleteFile(name), std::invalid_argument);
    }
    EXPECT_TRUE(Store::DeleteSave("slot"));
    // Both calls answer false, as the name is unknown once it has been deleted.
    EXPECT_FALSE(Store::DeleteSave("slot") || Store::SetCurrentSave("slot"));
    // Deleting a save only takes it off the known ones: it stays current, and it can still be
    // written through the pointer held here.
    EXPECT_EQ(Store::CurrentSave(), slot);

    Store::SaveBinaryToDisk(*slot);
    Store::SaveJSONtoDisk(*slot);
    // Removes the binary file alone; the JSON file beside it stays.
    Store::DeleteFileFromDisk(*slot);
    EXPECT_FALSE(exists(PathOf("slot.qntsf")));
    EXPECT_TRUE(exists(PathOf("slot.json")));
}

TEST_F(SaveStoreTest, AFailedWriteOrAMalformedJsonFileChangesNothing)
{
    const Store::Save save = Store::CurrentSave();
    Store::Set("k", 1);
    Store::SaveBinaryToDisk(*save);
    Store::SaveJSONtoDisk(*save);
    const auto files = [&] { return ReadFile(PathOf("qntSaveFile.qntsf")) + ReadFile(PathOf("qntSaveFile.json")); };
    const std::string before = files();
    // SetValue does not check the value, so the refusal has to come from the two writers, before
    // they touch the files.
    Store::SetValue("k", Anchor(1));
    EXPECT_THROW(Store::SaveBinaryToDisk(*save), SaveError);
    EXPECT_THROW(Store::SaveJSONtoDisk(*save), SaveError);
    EXPECT_EQ(files(), before);

    // Replaces the anchor and differs from the 1 on disk, so a load that took effect would show.
    Store::Set("k", 2);
    // A list cut short, a number with a sign inside, null in place of the map, and a list at the
    // root.
    for (const char* text : {R"({"m_saveData": {"k": [1)", R"({"m_saveData": 1-1})", R"({"m_saveData": null})", "[]"}) {
        WriteFileAtomically(PathOf("qntSaveFile.json"), text);
        EXPECT_FALSE(Store::LoadFileJSONfromDisk(save)) << text;
        EXPECT_EQ(Store::GetValue<int>("k"), 2);
    }
    // Sound, but with more behind it than any save could hold: the reader would ignore the rest.
    WriteFileAtomically(PathOf("qntSaveFile.json"), R"({"m_saveData": {"k": 3}})");
    // Grows the file with zero bytes to 4,194,305, one more than 4 MiB. The text at its front is
    // valid and holds 3, so reading 2 afterwards proves that the file was refused as a whole.
    std::filesystem::resize_file(PathOf("qntSaveFile.json"), (4 << 20) + 1);
    EXPECT_FALSE(Store::LoadFileJSONfromDisk(save));
    EXPECT_EQ(Store::GetValue<int>("k"), 2);
}

/// A save whose one text, shared by 65,536 maps, grows once it is written, past what the reader takes.
std::string HeavierThanItLooks()
{
    Value shared = ValueMap{{"k", "zq"}};
    // Sixteen doublings give 2^16 paths to the one text at the bottom.
    for (int level = 0; level < 16; ++level)
        shared = ValueMap{{"a", shared}, {"b", shared}};
    qntSaveFile save(qntSaveFile::DefaultFileName);
    save.Set("k", shared);
    std::string bytes(AsText(save.ToBinary()));
    // Swaps the length byte 2 and its two letters for the length 100 (0x64) and a hundred letters:
    // 65,536 times 100 is 6,553,600 letters once expanded. The text has to start with a letter
    // that is no hex digit, or the escape in the search string would swallow it.
    return bytes.replace(bytes.find("\x02zq"), 3, "\x64" + std::string(100, 'z'));
}

/// One sentence for the player: the details are in the log.
auto Sentence(const std::string& a_Text)
{
    return AllOf(HasSubstr(a_Text), Not(HasSubstr("\n")), Not(HasSubstr("::")), Not(HasSubstr("qntSaveParser")));
}

TEST_F(SaveStoreTest, ADamagedSaveIsReportedOnceAndKeptFromTheWriteAtQuit)
{
    for (const std::string& damaged : {std::string("precious"), HeavierThanItLooks()}) {
        // Stops first, so that the write at quit lands before the folder is cleared and the
        // damaged file planted.
        Stop();
        std::filesystem::remove_all(PathOf(""));
        std::filesystem::create_directory(PathOf(""));
        WriteFileAtomically(PathOf("qntSaveFile.qntsf"), damaged);
        const std::string details = "[qntSaveParser] Error loading file: " + PathOf("qntSaveFile.qntsf").string();
        // Taken before the start, since the log keeps the lines of earlier rounds.
        const int logged = CountLogged(details);
        Start();
        EXPECT_THAT(TakeErrors(), ElementsAre(Sentence(PathOf("qntSaveFile.qntsf").string() +
                                                       " is damaged, so it is kept as qntSaveFile.qntsf.damaged")));
        EXPECT_EQ(CountLogged(details), logged + 1);
        // Another quit and start must leave the kept copy alone and raise no error, or the next
        // list of errors would have two entries.
        Start();
        EXPECT_EQ(ReadFile(PathOf("qntSaveFile.qntsf.damaged")), damaged);
    }

    // A sound save with more behind it than any save could hold. The reader would stop short of the rest, and the
    // disk holds no space for it.
    constexpr std::uintmax_t TOO_LARGE = (4 << 20) + 1;
    Store::Set("k", 1);
    Stop();
    std::filesystem::resize_file(PathOf("qntSaveFile.qntsf"), TOO_LARGE);
    Start();
    EXPECT_FALSE(Store::HasKey("k"));
    // The name ends in 2 because the loop's last round left a ".damaged" file, which must not be
    // overwritten.
    EXPECT_THAT(TakeErrors(), ElementsAre(Sentence(PathOf("qntSaveFile.qntsf").string() +
                                                   " is damaged, so it is kept as qntSaveFile.qntsf.damaged2")));
    EXPECT_EQ(std::filesystem::file_size(PathOf("qntSaveFile.qntsf.damaged2")), TOO_LARGE);
}

TEST_F(SaveStoreTest, WhatIsNoFileOrCannotBeReadIsLeftAsItIsAndNotWrittenOver)
{
    for (const test::NoReadableFile& obstacle : test::NoReadableFiles()) {
        Stop();
        // Clears the obstacle of the round before, which may be something other than a plain file.
        std::filesystem::remove_all(PathOf("qntSaveFile.qntsf"));
        obstacle.make(PathOf("qntSaveFile.qntsf"));
        // Looks at the entry itself and does not follow a link, so a link replaced by a file would
        // be noticed.
        const auto kind = std::filesystem::symlink_status(PathOf("qntSaveFile.qntsf")).type();
        Start();
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(Sentence(PathOf("qntSaveFile.qntsf").string() + " " + obstacle.message),
                                      HasSubstr("so it is left as it is"))));
        // Gives the quit something to write, so that leaving the obstacle alone is put to the
        // test.
        Store::Set("k", 1);
        Stop();
        EXPECT_EQ(std::filesystem::symlink_status(PathOf("qntSaveFile.qntsf")).type(), kind) << obstacle.message;
        EXPECT_FALSE(std::filesystem::exists(PathOf("qntSaveFile.qntsf.damaged")));
    }

    std::filesystem::remove_all(PathOf(""));
    // With a plain file where the folder belongs, neither the start nor the quit may replace it.
    WriteFileAtomically(m_Options.dataFolder / "Saves", "not a folder");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(Sentence((m_Options.dataFolder / "Saves").string() +
                                                   " cannot be made into a folder (File exists)")));
    Store::Set("k", 1);
    Stop();
    EXPECT_EQ(ReadFile(m_Options.dataFolder / "Saves"), "not a folder");
}

TEST_F(SaveStoreTest, AFailedWriteAtQuitIsOneSentenceAndKeepsTheOldFile)
{
    // The stop writes a first file, which is the old one that has to survive.
    Stop();
    Start();
    const std::string before = ReadFile(PathOf("qntSaveFile.qntsf"));
    Store::Set("k", 1);
    // A write goes to a temporary name made of the file's name and the process ID. Linking that
    // name to /dev/full makes the write fail with "No space left on device", without filling a
    // disk.
    std::filesystem::create_symlink("/dev/full",
                                    PathOf(("qntSaveFile.qntsf." + std::to_string(getpid()) + ".tmp").c_str()));
    Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(Sentence("The save qntSaveFile cannot be written (No space left on device), "
                                                   "so what was saved before stays as it was.")));
    EXPECT_EQ(ReadFile(PathOf("qntSaveFile.qntsf")), before);
}

TEST_F(SaveStoreTest, WhatTheLoaderWouldRefuseIsNotWrittenAndTheOldFilesStay)
{
    Store::Set("k", 1);
    // The stop writes the binary file and the call after the restart the JSON file, so both exist
    // with "k" at 1.
    Stop();
    Start();
    Store::SaveJSONtoDisk(*Store::CurrentSave());
    const auto files = [&] { return ReadFile(PathOf("qntSaveFile.qntsf")) + ReadFile(PathOf("qntSaveFile.json")); };
    const std::string before = files();

    // A long text: its JSON file would be larger than the loader reads.
    Store::SetValue("k", std::string(4 << 20, 'x'));
    EXPECT_THROW(Store::SaveJSONtoDisk(*Store::CurrentSave()), SaveError);
    EXPECT_EQ(files(), before);

    // Short keys make many bytes of few values and letters: the binary file, not its values, would be too large.
    Store::SetValue("k", 1);
    for (int index = 0; index < 200'000; ++index) {
        std::string key;
        // Four base-36 digits, lowest first: 37 becomes "1100". There are 1,679,616 such keys, so
        // 200,000 of them do not collide.
        for (int digit = 0, rest = index; digit < 4; ++digit, rest /= 36)
            key += "0123456789abcdefghijklmnopqrstuvwxyz"[rest % 36];
        Store::SetValue(key, index);
    }
    Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(Sentence("The save qntSaveFile cannot be written (it would be larger than "
                                                   "the game reads back), so what was saved before stays as it was.")));
    EXPECT_EQ(files(), before);

    // Long keys: the values and letters would be too many, before a byte is written.
    Start();
    // Padding to 30 digits gives 1,200,000 letters of keys from only 40,000 values.
    for (int index = 0; index < 40'000; ++index)
        Store::SetValue(fmt::format("{:030}", index), index);
    Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(Sentence("(it would be larger than the game reads back)")));
    EXPECT_EQ(files(), before);
    Start();
    // The old file is what the next start reads, so none of the keys added since are there.
    EXPECT_EQ(Store::GetAllKeys(), std::vector<std::string>{"k"});
}

TEST_F(SaveStoreTest, ASaveGoesBackToTheFileItWasReadFrom)
{
    for (const std::string& inside : {std::string("other"), std::string("two\nlines"), std::string(5'000, 'n')}) {
        Stop();
        std::filesystem::remove_all(PathOf(""));
        std::filesystem::create_directory(PathOf(""));
        // The name inside the file differs from the file's own. The file's name has to win, even
        // over a line break or 5,000 letters.
        qntSaveFile named(inside);
        named.Set("k", 1);
        WriteFileAtomically(PathOf("qntSaveFile.qntsf"), AsText(named.ToBinary()));
        Start();
        EXPECT_EQ(Store::CurrentSave()->Name(), "qntSaveFile");
        EXPECT_EQ(Store::GetSave("qntSaveFile"), Store::CurrentSave());
        Store::Set("k", 2);
        Stop();
        // One entry means that the save went back to its file, with none written under the inner
        // name and no damaged copy.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathOf("")), {}), 1);
        Start();
        EXPECT_EQ(Store::GetValue<int>("k"), 2);
    }
}

TEST_F(SaveStoreTest, AStartClearsWhatKilledWritesLeftInTheFolder)
{
    // Yields the ID of a process that has surely ended. The child leaves by _exit, which skips the
    // exit handlers it inherited, and the wait is needed because an ended child keeps its ID until
    // it is collected.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    Stop();
    // One name belongs to a save that this run does not know and to the JSON form, so the clearing
    // has to go by the pattern and the ID.
    const std::string left[] = {"qntSaveFile.qntsf." + std::to_string(gone) + ".tmp",
                                "slot.json." + std::to_string(gone) + ".tmp"};
    for (const std::string& name : left)
        WriteFileAtomically(PathOf(name.c_str()), "part of a write");
    Start();
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(PathOf(name.c_str()))) << name;
}

TEST_F(SaveStoreTest, OneReplacementTakesOverTheStartUpAndTwoAreAnError)
{
    // Registers the handler before the first scene, as the store's initialiser looks for one right
    // after it.
    m_Game.beforeFirstScene = {[] { TypeRegistry::Current().Register<Replacement<1>, ISaveSystemHandler>(); }};
    Start();
    EXPECT_EQ(CountLogged("The replacement took over."), 1);
    // The replacement did the start instead of the store, so no save was made current.
    EXPECT_FALSE(Store::CurrentSave());
    TypeRegistry::Current().Register<Replacement<2>, ISaveSystemHandler>();
    EXPECT_THROW(Store::Initialise(), SaveError);
}

} // namespace
