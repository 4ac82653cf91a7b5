#pragma once

#include <string>

namespace test {

struct CommandResult {
    int status = 0;     ///< -1 when the command did not exit by itself.
    std::string output; ///< Both streams.
};

/// Runs a shell command to its end.
CommandResult RunCommand(const std::string& a_Command);

} // namespace test
