#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace wr::bench {

/// The peak resident memory of this process so far (its high-water mark), in MB.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// Runs `work` in a child process of its own and returns the child's peak resident memory in
/// MB, as the child read it itself when `work` was done; negative when the child failed. The
/// child starts as a copy of this process, so call it before this process has grown.
template <class F>
double ChildPeakMegabytes(F&& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const bool ok = work();
        const double peak = ok ? PeakMegabytes() : -1;
        (void)!write(pipeEnds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(pipeEnds[1]);
    double peak = -1;
    if (child < 0 || read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

}  // namespace wr::bench
