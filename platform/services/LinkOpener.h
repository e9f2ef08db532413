#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Runtime.h"

namespace wr {

/// Opens web addresses outside the game (the desktop's browser, the store's web site).
///
/// Only "http:", "https:" and "market:" addresses are opened; anything else ("file:",
/// "javascript:", a bare word) is refused and logged. A store address
/// "market://details?id=ID" or "market://search?q=QUERY" opens the same page of the store's web
/// site, https://play.google.com/store/apps/details?id=ID and
/// https://play.google.com/store/search?q=QUERY. Web addresses go on exactly as given: one
/// argument, never read by a shell, so characters a shell would act on mean nothing.
///
/// A runtime system: the game finds the opener with `runtime.GetSystem<LinkOpener>()`. Opening
/// never waits for the browser. Main thread only.
class LinkOpener : public RuntimeSystem {
  public:
    /// Opens `address` (see above); false, logged, when it is refused or cannot be launched.
    bool Open(const std::string& address);

    /// The address the browser is given for `address`, or nullopt with the reason in `why`
    /// when it is refused.
    static std::optional<std::string> BrowserAddress(std::string_view address,
                                                     std::string* why = nullptr);
    /// `text` with every byte outside A-Z a-z 0-9 - . _ ~ written as %XX.
    static std::string UrlEncode(std::string_view text);
    /// `text` with %XX sequences and "+" (a space in a query) decoded; a broken % sequence
    /// stays as it is.
    static std::string UrlDecode(std::string_view text);

  protected:
    /// Sees every address handed to Open, before it is checked.
    virtual void Requested(const std::string& /*address*/) {}
    /// Hands an accepted address to the browser; false when that fails (log it there).
    virtual bool Launch(const std::string& browserAddress) = 0;
};

}  // namespace wr
