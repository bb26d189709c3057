/*
 * Starts a program with its input and output on /dev/null, waits for it to end, then hands back
 * its error output and exit status. The call blocks its thread, and the error file is truncated on
 * each run, so calls running at once need different files.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "PackFiles.h"

extern char** environ;

namespace soundgen {

int runTool(const std::vector<std::string>& argv, const std::string& errorFile, std::string& errorText) {
    errorText.clear();
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        errorText = "cannot start " + argv[0];
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is reaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    assetgen::readWhole(errorFile, errorText);
    // Ended by a signal, so there is no exit status to return.
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace soundgen
