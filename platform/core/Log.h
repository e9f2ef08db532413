#pragma once

namespace wr {

/// Sets up the process log (spdlog's default logger, to stderr). With `verbose`, debug lines
/// show too; the managers' own `isVerbose` flags still decide whether they write theirs.
void InitLog(bool verbose);

}  // namespace wr
