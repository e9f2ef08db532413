// Runs `check-content` with the game's own options parser, as the game's command line does.
#include <CLI/CLI.hpp>

#include "devtools/ContentCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"content check"};
    app.require_subcommand(1);
    wr::ContentCommand command(app);
    CLI11_PARSE(app, argc, argv);
    return command.chosen() ? command.Run() : 1;
}
