#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace velmora::test {

struct CommandResult {
    int status = -1;    // also for a command that a signal ended
    std::string output; // standard output and standard error
};

inline std::string shellQuoted(const std::string& word) {
    return "'" + word + "'";
}

inline CommandResult runCommand(const std::string& shellCommand) {
    CommandResult result;
    FILE* pipe = popen(("exec 2>&1; " + shellCommand).c_str(), "r");
    if (!pipe)
        return result;
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        result.output += static_cast<char>(character);
    if (const int status = pclose(pipe); WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace velmora::test
