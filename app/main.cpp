// The wobbleroot executable: parses the command line and hands over to the game.
#include <string_view>

#include "app/CommandLine.h"
#include "platform/core/MallocArenas.h"

namespace {

/// The subcommands that run many games at once, one per thread (solving, the content check).
bool RunsGamesSideBySide(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "solve" || word == "check-content") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!RunsGamesSideBySide(argc, argv)) wr::KeepOneMallocArena();
    return wr::RunCommandLine(argc, argv);
}
