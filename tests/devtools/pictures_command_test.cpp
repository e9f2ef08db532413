// The level pictures' command line: stages 1 to 5, two of them.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "devtools/PicturesCommand.h"

namespace wr {
namespace {

TEST(PicturesCommand, TakesTwoStagesFromOneToFive) {
    struct Case {
        std::vector<std::string> stages;
        bool taken;
    };
    for (const Case& c : {Case{{"1", "1"}, true}, Case{{"2", "5"}, true}, Case{{}, true},
                          Case{{"0", "2"}, false}, Case{{"4", "6"}, false}, Case{{"3"}, false}}) {
        CLI::App app;
        PicturesCommand command(app);
        // CLI11 reads a vector of arguments from its back.
        std::vector<std::string> args(c.stages.rbegin(), c.stages.rend());
        if (!c.stages.empty()) args.push_back("--stages");
        args.insert(args.end(), {"pictures_dir", "pictures"});
        if (c.taken) {
            EXPECT_NO_THROW(app.parse(args)) << ::testing::PrintToString(c.stages);
            EXPECT_TRUE(command.chosen());
        } else {
            EXPECT_THROW(app.parse(args), CLI::ParseError) << ::testing::PrintToString(c.stages);
        }
    }
}

}  // namespace
}  // namespace wr
