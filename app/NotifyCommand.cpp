/*
 * Adds the notify subcommand to the command line and carries it out. The constructor ties the
 * options to members, parsing fills them, and Run decodes them and shows the notification.
 */
#include "app/NotifyCommand.h"

#include <optional>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "platform/services/DesktopNotification.h"
#include "platform/services/NotifyArguments.h"

namespace wr {

namespace {

constexpr int kNotShown = 1;
constexpr int kUsageError = 2;

}  // namespace

NotifyCommand::NotifyCommand(CLI::App& app) {
    // The App owns the subcommand and keeps references to the string members, so it must outlive
    // this object's use, and this object must not move before parsing.
    command_ = app.add_subcommand(NotifyArguments::kMode,
                                  "Show one reminder now (the reminders' timers start this)");
    command_->add_option(NotifyArguments::kTitle, title_, "The title, in base64url")->required();
    command_->add_option(NotifyArguments::kText, text_, "The text, in base64url")->required();
    command_->add_option(NotifyArguments::kIcon, icon_, "The icon, in base64url");
}

bool NotifyCommand::chosen() const {
    return command_->parsed();
}

int NotifyCommand::Run() {
    const std::optional<std::string> title = NotifyArguments::Decode(title_);
    const std::optional<std::string> text = NotifyArguments::Decode(text_);
    const std::optional<std::string> icon = NotifyArguments::Decode(icon_);
    // All three values are decoded before anything is shown; the message names the first bad one
    // in the order title, text, icon.
    if (!title || !text || !icon) {
        spdlog::error("notify: {} is not base64url", !title  ? NotifyArguments::kTitle
                                                     : !text ? NotifyArguments::kText
                                                             : NotifyArguments::kIcon);
        return kUsageError;
    }
    std::string error;
    if (!ShowDesktopNotification({*title, *text, *icon}, &error)) {
        spdlog::error("notify: {}", error);
        return kNotShown;
    }
    return 0;
}

}  // namespace wr
