// The screenshot tour's command line: --lang takes the twelve language codes only.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "devtools/ScreenshotsCommand.h"

namespace wr {
namespace {

TEST(ScreenshotsCommand, TheLanguageIsOneOfTheTwelveCodes) {
    struct Case {
        const char* code;
        bool taken;
    };
    for (const Case& c : {Case{"DE", true}, Case{"ZH_CN", true}, Case{"KO", true},
                          Case{"de", false}, Case{"ZH", false}, Case{"", false}}) {
        CLI::App app;
        ScreenshotsCommand command(app);
        // CLI11 reads a vector of arguments from its back.
        std::vector<std::string> args{c.code, "--lang", "shots", "screenshots"};
        if (c.taken) {
            EXPECT_NO_THROW(app.parse(args)) << c.code;
            EXPECT_TRUE(command.chosen());
        } else {
            EXPECT_THROW(app.parse(args), CLI::ParseError) << c.code;
        }
    }
}

}  // namespace
}  // namespace wr
