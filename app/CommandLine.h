#pragma once

namespace wr {

/// Parses the command line and runs what it asks for. Returns the process exit code: 0 on
/// success, 1 when the game cannot run (no assets folder found, a scene that does not load),
/// 2 for a wrong command line.
int RunCommandLine(int argc, char** argv);

}  // namespace wr
