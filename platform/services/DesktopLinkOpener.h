#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/services/LinkOpener.h"

namespace wr {

/// Opens links in the desktop's browser through `xdg-open`, started directly (posix_spawnp,
/// the address as its one argument, no shell), with stdin from /dev/null. The game does not
/// wait: finished openers are reaped once a frame and when the opener goes.
class DesktopLinkOpener : public LinkOpener {
  public:
    /// `program` is looked up on PATH unless it holds a "/".
    explicit DesktopLinkOpener(std::string program = "xdg-open");
    ~DesktopLinkOpener() override;

    /// Reaps the openers that have finished.
    void Advance(double gameDelta, double realDelta) override;
    /// Blocks until every opener started so far has finished (tests, tools).
    void WaitForLaunched();

  protected:
    bool Launch(const std::string& browserAddress) override;

  private:
    void Reap(bool wait);

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace wr
