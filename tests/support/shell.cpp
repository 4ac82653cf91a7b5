/*
 * Runs a shell command to its end and returns its exit status and output.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace test {

CommandResult RunCommand(const std::string& a_Command)
{
    // The braces make the redirection cover a whole list such as "a; b", not just its last
    // command.
    FILE* pipe = popen(("{ " + a_Command + "; } 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot start: " + a_Command);
    CommandResult result;
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        result.output.push_back(char(character));
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace test
