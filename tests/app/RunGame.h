#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace wr::test {

struct GameRun {
    int exitCode = -1;
    std::string output;  ///< standard output and error together
};

/// Runs the game's executable with `arguments`, preceded by the shell's variable settings
/// `environment`, and collects what it prints.
inline GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + WR_GAME_EXE + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace wr::test
