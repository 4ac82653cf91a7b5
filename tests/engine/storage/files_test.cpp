#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

using namespace engine;

namespace {

TEST(Files, TwoProcessesThatWriteOneFileEachLeaveItWhole)
{
    const auto folder = std::filesystem::temp_directory_path() / ("files-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "shared";
    // 65536 equal bytes for each writer, so a file that is cut short or mixed from both equals
    // neither string.
    const std::string mine(1 << 16, 'p'), theirs(1 << 16, 'c');
    const auto writeMany = [&](const std::string& a_Bytes) {
        for (int time = 0; time < 100; ++time)
            WriteFileAtomically(file, a_Bytes);
    };

    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        try {
            writeMany(theirs);
        } catch (...) {
            // _exit ends the child without going back into the test framework, which would
            // otherwise run the remaining tests a second time. A failed write reaches the parent
            // as status 1.
            _exit(1);
        }
        _exit(0);
    }
    EXPECT_NO_THROW(writeMany(mine));
    int status = 0;
    // Both writers must be finished before the file and the folder are looked at, or a temporary
    // file still in use would be counted.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The other process failed to write.";
    const std::string last = ReadFile(file);
    EXPECT_TRUE(last == mine || last == theirs);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "A temporary file is left.";
    std::filesystem::remove_all(folder);
}

/// The number of a process that has ended.
pid_t GoneProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Reaps the child. Until then its number would still belong to an ended but listed process.
    waitpid(child, nullptr, 0);
    return child;
}

/// Long before the first process of this machine started.
void MakeOld(const std::filesystem::path& a_Path)
{
    std::filesystem::last_write_time(a_Path, std::filesystem::file_time_type::clock::now() - std::chrono::years(40));
}

TEST(Files, WhatGoneProcessesLeftBehindGoesAndWhatLivingOnesWriteStays)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("files-test-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const auto leftover = [&](const std::string& a_Name) {
        std::ofstream(folder / a_Name) << "part of a write";
        return a_Name;
    };
    const std::string gone = std::to_string(GoneProcess()), mine = std::to_string(getpid());
    const std::string dead = leftover("preferences.json." + gone + ".tmp");
    // One that has ended but whose parent has not yet taken note of it.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    // WNOWAIT waits for the child to end but leaves it unreaped, so its number still exists while
    // leftovers are removed. The waitpid after RemoveLeftovers reaps it.
    siginfo_t info{};
    waitid(P_PID, ended, &info, WEXITED | WNOWAIT);
    const std::string unreaped = leftover("preferences.json." + std::to_string(ended) + ".tmp");
    // Process 1 runs as long as the system does, so this name carries the number of a living
    // process.
    const std::string living = leftover("preferences.json.1.tmp");
    const std::string own = leftover("preferences.json." + mine + ".tmp");
    // Also number 1, but made older than the machine's start below: no process running now can
    // have written it, so the number must have been reused.
    const std::string reused = leftover("slot.qntsf.1.tmp");
    MakeOld(folder / reused);
    // Near misses that must all stay: another ending, no number, a letter before the number, and a
    // negative number.
    const std::string others[] = {leftover("notes." + gone + ".txt"), leftover("preferences.json.tmp"),
                                  leftover("preferences.json.x1.tmp"), leftover("preferences.json.-1.tmp")};
    // It has the name of a leftover and the number of a gone process, but it is a folder, so it
    // must stay.
    fs::create_directory(folder / ("slot.qntsf." + gone + ".tmp"));
    const auto present = [&](const std::string& a_Name) { return fs::exists(folder / a_Name); };

    // Clears only the leftovers of this one file. The old one of the slot file therefore remains
    // until the whole folder is cleared.
    RemoveLeftovers(folder / "preferences.json");
    waitpid(ended, nullptr, 0);
    EXPECT_FALSE(present(dead) || present(unreaped));
    EXPECT_TRUE(present(living) && present(own) && present(reused));
    RemoveLeftoversInFolder(folder);
    EXPECT_FALSE(present(reused));
    EXPECT_TRUE(present(living) && present(own) && present("slot.qntsf." + gone + ".tmp"));
    for (const std::string& other : others)
        EXPECT_TRUE(present(other)) << other;
    fs::remove_all(folder);
}

TEST(Files, AStandInFolderOfAGoneProcessGoesWhenTheNextOneIsMade)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("files-test-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "";
    const std::string prefix = "stand-ins-" + std::to_string(getpid()) + "-stand-in-";
    const fs::path dead = fs::temp_directory_path() / (prefix + std::to_string(GoneProcess()) + "-abcdef");
    // This one and the next both carry the number of a living process; only their age tells them
    // apart.
    const fs::path reused = fs::temp_directory_path() / (prefix + "1-abcdef");
    const fs::path living = fs::temp_directory_path() / (prefix + "1-ghijkl");
    for (const fs::path& standIn : {dead, reused, living}) {
        fs::create_directory(standIn);
        std::ofstream(standIn / "preferences.json") << "{}";
    }
    MakeOld(reused);
    {
        DataFolder data;
        const fs::path opened = data.Open(folder / "file" / ("stand-ins-" + std::to_string(getpid())));
        EXPECT_TRUE(opened.filename().string().starts_with(prefix + std::to_string(getpid()) + "-"));
        EXPECT_FALSE(fs::exists(dead) || fs::exists(reused));
        EXPECT_TRUE(fs::exists(living));
    }
    // A name longer than any file's still gets a stand-in.
    DataFolder data;
    EXPECT_TRUE(data.Open(folder / "file" / std::string(300, 'd'))
                    .filename()
                    .string()
                    .starts_with(std::string(32, 'd') + "-stand-in-"));
    fs::remove_all(living);
    fs::remove_all(folder);
}

} // namespace
