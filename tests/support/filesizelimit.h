#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

// Runs body in a child process in which no file may grow beyond limit bytes
// (writes past it fail with EFBIG instead of raising a signal) and returns the
// child's exit code, or -1 when it did not exit normally.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            _exit(100);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

#endif // FILESIZELIMIT_H
