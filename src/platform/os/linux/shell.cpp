#include "platform/os/shell.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Starts a program that inherits neither the host's open devices nor its blocked signals; 0 when that fails.
pid_t spawn(const char* const* arguments) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, const_cast<char**>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? child : 0;
}

} // namespace

void openWithShell(const std::string& path) {
    // Begun like this, no name can be taken for an option or a URL.
    const std::string file = path.starts_with('/') ? path : "./" + path;

    // setsid leaves the opener to init and ends at once, so the host neither waits nor keeps a zombie. Forking twice
    // ourselves would make the audio thread fault on every page that it writes next.
    const char* const arguments[] = {"setsid", "--fork", "xdg-open", file.c_str(), nullptr};
    if (const pid_t child = spawn(arguments))
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
}

} // namespace velmora
