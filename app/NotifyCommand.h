#pragma once

#include <string>

namespace CLI {
class App;
}

namespace wr {

/// The notify mode, which the reminders' timers start at their time:
///
///     wobbleroot notify --title=T --text=X --icon=I      (values in base64url)
///
/// Shows the one reminder through the desktop's notification service and exits: 0 when the
/// service took it, 1 when it did not, 2 for values that are not base64url. It opens no window
/// and reads neither the assets nor the saved progress.
///
/// Usage: construct on the App before parsing; after parsing, if `chosen()`, return `Run()`.
class NotifyCommand {
  public:
    explicit NotifyCommand(CLI::App& app);

    bool chosen() const;
    int Run();

  private:
    CLI::App* command_ = nullptr;
    std::string title_;
    std::string text_;
    std::string icon_;
};

}  // namespace wr
