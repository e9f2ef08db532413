// The wobbleroot executable: parses the command line and hands over to the game.
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return wr::RunCommandLine(argc, argv);
}
