/*
 * Tests that preferences survive a restart in one JSON file, and what happens when that file is
 * damaged, too large, unreadable or cannot be written. Calling Start again is the restart: it ends
 * the running engine, which saves unsaved changes, and the next one reads the file. The failure
 * tests put an obstacle at the path of the file or of its temporary, expect a single error, and
 * then check that the earlier contents are still on disk. TakeErrors also empties the list, so
 * each check sees only what came since the last.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/support/damage.h"
#include "tests/support/engine_test.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace testing;

namespace {

struct PreferencesTest : test::EngineTest {
    // The suffix names the files beside the store, such as ".damaged" or the temporary of a write.
    std::filesystem::path File(const std::string& a_Suffix = "") const
    {
        return m_Options.dataFolder / ("preferences.json" + a_Suffix);
    }
};

TEST_F(PreferencesTest, QuittingKeepsEveryKindOfValueAndAKeyHoldsOnlyItsLast)
{
    // None of these folders exist yet, so saving has to make them.
    m_Options.dataFolder /= "not/yet/made";
    Start();
    Preferences::SetString("changed", "text");
    Preferences::SetInt("changed", -2147483647);
    Preferences::SetFloat("tenth", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file.
    Preferences::SetFloat("endless", -INFINITE);
    Preferences::SetString("words", "p\u00e9lican \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // The file already holds this key from the save above, so only a second save at the restart
    // can remove it.
    Preferences::DeleteKey("gone");
    Start();
    EXPECT_EQ(Preferences::GetInt("changed"), -2147483647);
    EXPECT_EQ(Preferences::GetString("changed", "default"), "default");
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("endless"), -INFINITE);
    EXPECT_EQ(Preferences::GetString("words"), "p\u00e9lican \"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(ReadFile(File()), HasSubstr("\"ints\": {\n    \"changed\": -2147483647\n  }"));
}

// Repeats the opening and then the closing text, with nothing between: "[" and "]" at depth 2 give
// "[[]]".
std::string Nested(const std::string& a_Open, const std::string& a_Close, int a_Depth)
{
    std::string text;
    for (int level = 0; level < a_Depth; ++level)
        text += a_Open;
    for (int level = 0; level < a_Depth; ++level)
        text += a_Close;
    return text;
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndReportedOnce)
{
    int number = 0;
    // Where an entry "a" is itself valid, it must still not be taken over from a file that is bad
    // elsewhere. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. The deep texts
    // would exhaust the stack of a reader that recurses without a limit. In the last one each
    // opening has 6 characters, so 60'000 * 6 is where the openings end and the innermost value 1
    // goes in.
    for (const std::string& damaged : std::initializer_list<std::string>{
             "", R"({"ints": {"a": 1)", "[]", R"({"ints": [1]})", R"({"ints": {"a": 1, "b": "x"}})",
             R"({"ints": {"a": 4294967297}})", R"({"ints": {"a": 1}, "floats": {"b": "x"}})",
             R"({"strings": {"a": "caf)"
             "\xE9"
             R"("}})",
             R"({"ints": )" + Nested("[", "]", 60'000) + "}",
             Nested(R"({"a": )", "}", 60'000).replace(60'000 * 6, 0, "1")}) {
        // From the second round on, an engine is still running here and is stopped by Start. It
        // changed no preference, so it does not write over the damaged text.
        WriteFileAtomically(File(), damaged);
        Start();
        EXPECT_FALSE(Preferences::HasKey("a")) << damaged.substr(0, 40);
        // The damaged file has been moved aside by now, so this start finds none and adds no
        // second error.
        Start();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged, so it is kept as preferences.json.damaged")))
            << damaged.substr(0, 40);
        // Kept files never replace each other: the first is ".damaged", the next ".damaged2", then
        // ".damaged3".
        ++number;
        EXPECT_EQ(ReadFile(File(".damaged" + (number > 1 ? std::to_string(number) : ""))), damaged);
    }

    // Larger than any store could grow: refused for its size before it is read, and the sparse tail takes no room.
    Stop();
    constexpr std::uintmax_t TOO_LARGE = (4 << 20) + 1;
    WriteFileAtomically(File(), R"({"ints": {"a": 1}})");
    // The file still begins with valid text, so its size of 4194305 bytes, one above the limit, is
    // a reason to refuse it before any parsing.
    std::filesystem::resize_file(File(), TOO_LARGE);
    Start();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged, so it is kept as preferences.json.damaged")));
    EXPECT_EQ(CountLogged("larger than"), 1);
    // Ten damaged texts came before, so this one is kept as ".damaged11".
    EXPECT_EQ(std::filesystem::file_size(File(".damaged" + std::to_string(number + 1))), TOO_LARGE);
}

TEST_F(PreferencesTest, AFailedWriteIsOneErrorAndLeavesTheOldFileWhole)
{
    // A write goes through a temporary with the number of its process, so the test can block it by
    // putting something at that name.
    const std::string temporary = "." + std::to_string(getpid()) + ".tmp";
    Start();
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string before = ReadFile(File());

    // Writing to /dev/full fails as on a full disk, so opening the temporary works and filling it
    // does not.
    std::filesystem::create_symlink("/dev/full", File(temporary));
    Preferences::SetInt("level", 2);
    Preferences::Save();
    // This works only because the failed write removed its temporary; with the link still there it
    // would throw. A folder at that name makes the next write fail already at opening.
    std::filesystem::create_directory(File(temporary));
    Preferences::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(ReadFile(File()), before);

    // With the way clear, the save on stopping inside Start writes the 2 that was held in memory
    // all along.
    std::filesystem::remove(File(temporary));
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, WhatTheReaderWouldRefuseIsNotWrittenAndTheFileStays)
{
    Start();
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string before = ReadFile(File());

    // Short of the limit by itself, but not once it is laid out in the file.
    constexpr std::size_t LIMIT = 4 << 20;
    // The value leaves 40 bytes to the limit, fewer than the braces, group names, indents and the
    // "level" entry need.
    Preferences::SetString("long", std::string(LIMIT - 40, 'x'));
    Preferences::Save();
    // A second refusal for the same reason must not add a second error.
    Preferences::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Progress is not saved to " + File().string()),
                                                HasSubstr("and the game reads back no more than 4194304, so the file "
                                                          "keeps what was saved before."),
                                                Not(HasSubstr("\n")))));
    EXPECT_EQ(ReadFile(File()), before);

    Preferences::SetString("long", "x");
    Preferences::Save();
    Start();
    EXPECT_EQ(Preferences::GetString("long"), "x");
}

TEST_F(PreferencesTest, AStartClearsWhatKilledWritesLeftBehind)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    WriteFileAtomically(File(), R"({"ints": {"a": 1}})");
    std::filesystem::copy_file(File(), File("." + std::to_string(gone) + ".tmp"));
    // This one carries the number of the running process and could be a write in progress, so it
    // must stay.
    std::filesystem::copy_file(File(), File("." + std::to_string(getpid()) + ".tmp"));
    Start();
    EXPECT_FALSE(std::filesystem::exists(File("." + std::to_string(gone) + ".tmp")));
    EXPECT_TRUE(std::filesystem::exists(File("." + std::to_string(getpid()) + ".tmp")));
}

TEST_F(PreferencesTest, WhatIsNoFileOrCannotBeReadIsLeftAsItIs)
{
    for (const test::NoReadableFile& obstacle : test::NoReadableFiles()) {
        // The obstacle of the round before may be a folder, so a plain remove would not always do.
        std::filesystem::remove_all(File());
        obstacle.make(File());
        // symlink_status does not follow links, so a link is compared as a link and not as what it
        // points to.
        const auto kind = std::filesystem::symlink_status(File()).type();
        Start();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr(obstacle.message),
                                                    HasSubstr("so it is left as it is"))));
        // A changed value gives both Save and the stop a reason to write, and neither may replace
        // the obstacle.
        Preferences::SetInt("level", 1);
        Preferences::Save();
        Stop();
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), kind) << obstacle.message;
        EXPECT_FALSE(std::filesystem::exists(File(".damaged")));
    }
}

} // namespace
