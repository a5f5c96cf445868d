#pragma once

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

/// An Xvfb server on a free display number, which DISPLAY names from now on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe for Xvfb");
        start(std::to_string(ends[1]));
        close(ends[1]);

        // The server writes its number and a line feed once it takes connections.
        std::string name(1, ':');
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        if (name.size() == 1)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    void start(const std::string& numberPipe) {
        server = fork();
        if (server < 0)
            throw std::runtime_error("no process for Xvfb");
        if (server > 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGTERM); // also when the test crashes
        execlp("Xvfb", "Xvfb", "-displayfd", numberPipe.c_str(), "-screen", "0", "1600x1000x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }

    pid_t server = 0;
};

} // namespace velmora::test
