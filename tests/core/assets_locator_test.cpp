/*
 * Checks where AssetsLocator looks for the assets folder and in which order. Three real folders
 * are made under a temporary one, and a tuning.json is put into those that should count as holding
 * assets. The tests then compare candidates(), which lists the folders whatever they hold, with
 * Find(), which gives the first that holds assets or nothing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AssetsLocator.h"
#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

/// Three candidate folders under a temp folder: the variable's, an installed game's
/// (`prefix/bin/wobbleroot` beside `prefix/share/wobbleroot/assets`) and a source tree's.
struct CandidateFolders {
    CandidateFolders()
        : variable(temp.Path() / "variable"),
          executable(temp.Path() / "prefix" / "bin" / "wobbleroot"),
          installed(temp.Path() / "prefix" / "share" / "wobbleroot" / "assets"),
          source(temp.Path() / "source" / "assets") {
        // Nothing is created at `executable` itself, just its bin folder: the locator works from
        // the path, going from prefix/bin to prefix/share/wobbleroot/assets.
        for (const fs::path& folder : {variable, executable.parent_path(), installed, source})
            fs::create_directories(folder);
    }
    // An empty JSON object is enough to make Find() choose the folder.
    static void HoldAssets(const fs::path& folder) {
        std::ofstream(folder / "tuning.json") << "{}";
    }

    // Stays first: members are initialised in the order of declaration, and the paths below are
    // built from it.
    testing::TempDir temp;
    fs::path variable, executable, installed, source;
};

TEST(AssetsLocator, TriesTheVariableThenBesideTheExecutableThenTheSourceTree) {
    struct Case {
        bool inVariable, inInstalled, inSource;
        int chosen;  ///< index into the candidates; -1 for none
    };
    // A folder without assets is passed over, whichever it is.
    for (const Case& c : std::vector<Case>{{true, true, true, 0},
                                           {false, true, true, 1},
                                           {false, false, true, 2},
                                           {true, false, false, 0},
                                           {false, true, false, 1},
                                           {false, false, false, -1}}) {
        // New folders for each case, so that a tuning.json from the case before cannot be found.
        const CandidateFolders folders;
        if (c.inVariable) CandidateFolders::HoldAssets(folders.variable);
        if (c.inInstalled) CandidateFolders::HoldAssets(folders.installed);
        if (c.inSource) CandidateFolders::HoldAssets(folders.source);
        const AssetsLocator locator(folders.variable.string(), folders.executable, folders.source);
        const std::vector<fs::path> order{folders.variable, folders.installed, folders.source};
        ASSERT_EQ(locator.candidates(), order);
        const std::optional<fs::path> found = locator.Find();
        if (c.chosen < 0) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            // On failure the three flags are printed in a row: 011 is the case without assets in
            // the variable's folder.
            EXPECT_EQ(found, order[c.chosen]) << c.inVariable << c.inInstalled << c.inSource;
        }
    }
}

TEST(AssetsLocator, AnUnsetVariableOrUnknownExecutableIsNoCandidate) {
    const CandidateFolders folders;
    CandidateFolders::HoldAssets(folders.source);
    EXPECT_EQ(AssetsLocator("", folders.executable, folders.source).candidates(),
              (std::vector<fs::path>{folders.installed, folders.source}));
    // With an empty path for the executable there is no installed folder to derive, which leaves
    // the source tree alone.
    const AssetsLocator onlySource("", {}, folders.source);
    EXPECT_EQ(onlySource.candidates(), std::vector<fs::path>{folders.source});
    EXPECT_EQ(onlySource.Find(), folders.source);
}

TEST(AssetsLocator, FindingNoneNamesEveryFolderTriedInOrder) {
    const CandidateFolders folders;
    const AssetsLocator locator(folders.variable.string(), folders.executable, folders.source);
    ASSERT_EQ(locator.Find(), std::nullopt);
    const std::string message = locator.NotFoundMessage();
    size_t at = 0;
    for (const fs::path& folder : {folders.variable, folders.installed, folders.source}) {
        const size_t next = message.find(folder.string(), at);
        ASSERT_NE(next, std::string::npos) << folder << " in " << message;
        // The next search starts behind this match, so the folders must appear in the order tried;
        // searching from the start would accept them in any order.
        at = next + folder.string().size();
    }
    EXPECT_NE(message.find("WOBBLEROOT_ASSETS"), std::string::npos) << message;
}

}  // namespace
}  // namespace wr
