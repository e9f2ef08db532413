#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Notifier.h"

namespace wr {

/// The command line of the game's notify mode, which shows one reminder at once and exits:
///
///     wobbleroot notify --title=T --text=X --icon=I
///
/// Each value is written in base64url (RFC 4648 section 5, without padding). The service
/// manager that starts the command later expands "$NAME" in its arguments and splits a lone
/// "$NAME" into several; the 64 letters of base64url mean nothing to it, to a shell or to an
/// option parser, so any title and text (quotes, newlines, ";", "$()") arrive unchanged.
class NotifyArguments {
  public:
    static constexpr const char* kMode = "notify";
    static constexpr const char* kTitle = "--title";
    static constexpr const char* kText = "--text";
    static constexpr const char* kIcon = "--icon";

    /// kMode, then the options with their encoded values, each as one "--name=value"; no
    /// --icon without an icon.
    static std::vector<std::string> For(const Reminder& reminder);

    static std::string Encode(std::string_view bytes);
    /// nullopt when `text` is not base64url without padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace wr
