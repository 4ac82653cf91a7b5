/*
 * Runs the built program as a process of its own and checks its exit status and its exact output.
 * Launch() puts the command together, and the tests vary the options, the environment and the
 * state of the data folder. Status 0 stands for a clean run, 1 for a run that logged errors or
 * found no display, and 2 for a bad option. The test of the installer is the exception: it cuts
 * one function out of the run script and calls that.
 */
#include "tests/support/engine_test.h"
#include "tests/support/shell.h"

#include "engine/storage/files.h"

#include <unistd.h>

#include <sstream>

using namespace testing;

namespace {

struct CommandLineTest : test::EngineTest {
    // The arguments reach the shell unquoted, so a caller can pass several and must quote its own
    // blanks. a_Environment goes to env, which takes assignments as well as options such as -u
    // NAME.
    test::CommandResult Launch(const std::string& a_Arguments, const std::string& a_Environment = "") const
    {
        // /proc/self/exe links to the running test program, so the game must be built into the
        // same folder as the tests.
        const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("corvel");
        return test::RunCommand(fmt::format("env {} '{}' --data-dir '{}' {}", a_Environment, program.string(),
                                            m_Options.dataFolder.string(), a_Arguments));
    }
};

TEST_F(CommandLineTest, ABadOptionGivesOneLineAndStatusTwo)
{
    // Two numbers lie just past their ranges: 18446744073709551616 is 2^64 and 2147483648 is 2^31.
    // The very long arguments stay below 131072 bytes, the most that Linux commonly takes in one
    // argument; a longer one would fail before the program started. The last case ends in a line
    // break where the shell knows $'...', and is no number where it does not.
    for (const std::string& arguments : std::initializer_list<std::string>{"--nonsense",
                                                                           "--scene Nowhere",
                                                                           "--size 0x5",
                                                                           "--size 640x480x2",
                                                                           "--frames 0",
                                                                           "--seed many",
                                                                           "--seed -1",
                                                                           "--seed +1",
                                                                           "--seed 1e3",
                                                                           "--seed 18446744073709551616",
                                                                           "--seed " + std::string(120'000, '9'),
                                                                           "--screenshot alone.png",
                                                                           "--frames 0x10",
                                                                           "--frames ' 5'",
                                                                           "--frames 5.0",
                                                                           "--frames 2147483648",
                                                                           "--frames 3 --scene ''",
                                                                           "--scene " + std::string(100'000, 's'),
                                                                           "--" + std::string(100'000, 'x'),
                                                                           "--size " + std::string(100'000, '1'),
                                                                           "--frames $'7\\n'"}) {
        const test::CommandResult result = Launch("--headless " + arguments);
        EXPECT_EQ(result.status, 2) << arguments.substr(0, 40);
        EXPECT_THAT(result.output, MatchesRegex("corvel: [^\n]+\n")) << arguments.substr(0, 40);
        // An argument of 100,000 characters must be cut short in the message, not repeated whole.
        EXPECT_LT(result.output.size(), 300u) << arguments.substr(0, 40);
    }
    EXPECT_THAT(Launch("--help").output, HasSubstr("from 0 to 18446744073709551615"));
    EXPECT_THAT(Launch("--list-scenes").output, StartsWith("scConsoleManagersInit\n"));
}

TEST_F(CommandLineTest, ARunOfFramesReportsItselfAndFailsWhenErrorsWereLogged)
{
    // The seed is 2^64 - 1, the largest one accepted, one below the value refused above.
    const std::string arguments = "--headless --size 160x90 --frames 3 --seed 18446744073709551615";
    const test::CommandResult clean = Launch(arguments);
    EXPECT_EQ(clean.status, 0);
    EXPECT_THAT(clean.output, MatchesRegex("frames=3 sim_ms=[0-9.]+ frame_ms=[0-9.]+ errors=0\n"));

    // A lone brace is unfinished JSON. It costs one logged error, which turns the status to 1
    // although the frames still run.
    engine::WriteFileAtomically(m_Options.dataFolder / "preferences.json", "{");
    const test::CommandResult damaged = Launch(arguments);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_THAT(damaged.output, HasSubstr("errors=1\n"));
}

TEST_F(CommandLineTest, ADataFolderThatCannotBeWrittenIsOneMessage)
{
    // Below a file, which stops even a user whom permissions do not.
    engine::WriteFileAtomically(m_Options.dataFolder / "file", "");
    m_Options.dataFolder /= "file/corvel";
    EXPECT_THAT(Launch("--headless --size 160x90 --frames 3").output,
                MatchesRegex("error: [^\n]+ cannot be written to [^\n]+\nframes=3 [^\n]+ errors=1\n"));
}

TEST_F(CommandLineTest, DamagedPreferencesInAFolderThatCannotBeWrittenAreLeftWhereTheyAre)
{
    namespace fs = std::filesystem;
    const fs::path folder = m_Options.dataFolder;
    const std::string damaged = R"({"ints": {"a": 1)";
    engine::WriteFileAtomically(folder / "preferences.json", damaged);
    // Permissions stop most users; the others only a file system's immutable mark, where it has one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // If the folder is still writable without its write permission, the user is one whom
    // permissions do not stop, and chattr is tried. Access is then asked for again, because chattr
    // can fail too.
    const bool marked = access(folder.c_str(), W_OK) == 0 &&
                        test::RunCommand(fmt::format("chattr +i '{}' 2>&1", folder.string())).status == 0;
    const bool sealed = access(folder.c_str(), W_OK) != 0;
    const test::CommandResult result = sealed ? Launch("--headless --size 160x90 --frames 3") : test::CommandResult{};
    // The mark goes before the permissions come back, since an immutable folder refuses a change
    // of mode. Both are undone ahead of the skip and the checks, so no way out of the test leaves
    // the folder sealed.
    if (marked)
        test::RunCommand(fmt::format("chattr -i '{}' 2>&1", folder.string()));
    fs::permissions(folder, fs::perms::owner_all);
    if (!sealed)
        GTEST_SKIP() << "Nothing here keeps this user from writing to a folder.";

    // The copy that the game reads from goes when it exits, so no message names it.
    EXPECT_THAT(result.output, MatchesRegex("error: [^\n]+ cannot be written to [^\n]+\n"
                                            "error: [^\n]+/preferences.json is damaged, so the game starts afresh "
                                            "and leaves the file as it is\\.\n"
                                            "frames=3 [^\n]+ errors=2\n"));
    EXPECT_EQ(engine::ReadFile(folder / "preferences.json"), damaged);
    // The one entry is the damaged file itself, so no copy or temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(CommandLineTest, AStartAnywhereWarnsOnlyThatThisPlatformHasNoModules)
{
    // A developer's start shows the warnings about objects, which a player's would keep to the log.
    for (const char* scene : {"scConsoleManagersInit", "scPreMainMenu", "Title", "HubActOne", "Cockles"}) {
        const test::CommandResult result =
            Launch(fmt::format("--headless --size 160x90 --frames 60 --scene {}", scene));
        std::istringstream lines(result.output);
        int notices = 0;
        std::string rest;
        // Sorts the expected notices from everything else. What is left must be exactly the
        // closing report, so a single other warning fails the match.
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("warning: Module to register for platform [Unknown] is null for manager ["))
                ++notices;
            else
                rest += line + "\n";
        }
        EXPECT_EQ(notices, 8) << scene;
        EXPECT_THAT(rest, MatchesRegex("frames=60 [^\n]+ errors=0\n")) << scene;
    }
}

TEST_F(CommandLineTest, TheScriptSaysWhatToDoWhenItCannotInstall)
{
    namespace fs = std::filesystem;
    // The installer alone, where a user who is not root has neither sudo nor apt-get, and a package is missing.
    const fs::path folder = m_Options.dataFolder / "installer";
    fs::create_directories(folder / "bin");
    std::string packages = test::RunCommand("command -v dpkg-query").output;
    // Cuts the line break off the path. With no output find_last_not_of gives npos, npos + 1 wraps
    // to 0, and the string stays empty for the check below.
    packages.erase(packages.find_last_not_of('\n') + 1);
    if (packages.empty())
        GTEST_SKIP() << "This system keeps no list of packages.";
    fs::create_symlink(packages, folder / "bin/dpkg-query");
    // Prints from the function's first line to the next line that starts with a closing brace; the
    // doubled brace is fmt's way to write one.
    test::RunCommand(fmt::format("sed -n '/^install_packages()/,/^}}/p' '{}/run' > '{}/install'", CORVEL_SOURCE_DIR,
                                 folder.string()));
    // The user nobody must be able to pass through each of these folders to reach the script and
    // the link.
    for (const fs::path& path : {m_Options.dataFolder, folder, folder / "bin"})
        fs::permissions(path, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const std::string install = fmt::format("PATH='{0}/bin'; source '{0}/install'; install_packages "
                                            "no-such-package-anywhere",
                                            folder.string());
    const bool root = geteuid() == 0;
    if (root && test::RunCommand("id nobody").status != 0)
        GTEST_SKIP() << "There is no user to stand for one who is not root.";
    const test::CommandResult result = test::RunCommand(root ? fmt::format("su nobody -s /bin/bash -c \"{}\"", install)
                                                             : fmt::format("bash -c \"{}\"", install));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "Missing packages: no-such-package-anywhere. Install them, or run ./run as root to have "
                             "them installed.\n");
}

TEST_F(CommandLineTest, WithoutADisplayItSaysSoInOneLine)
{
    // With both display variables unset and SDL held to X11, it cannot fall back on another video
    // driver and start after all.
    const test::CommandResult result = Launch("--frames 1", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, MatchesRegex("corvel: There is no display[^\n]+\n"));
}

} // namespace
