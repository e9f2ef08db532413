#pragma once

#include <string>
#include <vector>

#include "platform/services/LinkOpener.h"

namespace wr {

/// A link opener that opens nothing and remembers what it was asked and what a browser would
/// have been given: for tests and for headless games, which must never start a browser.
class RecordingLinkOpener : public LinkOpener {
  public:
    /// Every address handed to Open, refused ones included, in order.
    std::vector<std::string> requested;
    /// The browser address of every accepted one, in order.
    std::vector<std::string> opened;

    void Clear();

  protected:
    void Requested(const std::string& address) override;
    bool Launch(const std::string& browserAddress) override;
};

}  // namespace wr
