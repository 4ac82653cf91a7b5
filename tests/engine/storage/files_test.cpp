#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

TEST(Files, TwoProcessesThatWriteOneFileEachLeaveItWhole)
{
    const auto folder = std::filesystem::temp_directory_path() / ("files-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "shared";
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
            _exit(1);
        }
        _exit(0);
    }
    EXPECT_NO_THROW(writeMany(mine));
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The other process failed to write.";
    const std::string last = ReadFile(file);
    EXPECT_TRUE(last == mine || last == theirs);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "A temporary file is left.";
    std::filesystem::remove_all(folder);
}

} // namespace
