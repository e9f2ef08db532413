// The game's folders depend downwards only: each may include itself and the folders before it
// in the README's layout table, which is where the order is written, once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

/// The README's layout: the ordered folders by rank (0 the lowest) and the folders outside the
/// order, which may include anything.
struct Layout {
    std::map<std::string, int> rank;
    std::set<std::string> outside;
};

/// The tables of the "## Layout" section: the first lists the ordered folders, lowest first,
/// one row each; the later ones list the folders outside the order. Folders are read from the
/// first cell of a row, written as `name/`.
Layout ReadLayout(const fs::path& root) {
    static const std::regex kFolder("`([A-Za-z0-9_-]+)/`");
    std::ifstream readme(root / "README.md");
    Layout layout;
    bool inSection = false, inTable = false;
    int table = -1, row = 0;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) inSection = line == "## Layout";
        const bool tableLine = inSection && line.starts_with("|");
        if (tableLine && !inTable) ++table;
        inTable = tableLine;
        if (!tableLine) continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator it(cell.begin(), cell.end(), kFolder), end; it != end; ++it) {
            if (table == 0) {
                layout.rank[(*it)[1]] = row;
            } else {
                layout.outside.insert((*it)[1]);
            }
        }
        if (table == 0) ++row;
    }
    return layout;
}

bool IsSource(const fs::path& file) {
    return file.extension() == ".h" || file.extension() == ".cpp";
}

/// A build tree: CMake's cache at its top or one folder down.
bool IsBuildTree(const fs::path& folder) {
    if (fs::exists(folder / "CMakeCache.txt")) return true;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() && fs::exists(entry.path() / "CMakeCache.txt")) return true;
    return false;
}

/// Top-level folders holding a .h or .cpp that the layout does not name; hidden folders and
/// build trees do not count.
std::vector<std::string> FoldersMissing(const fs::path& root, const Layout& layout) {
    std::vector<std::string> missing;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.starts_with(".") || layout.rank.contains(name) ||
            layout.outside.contains(name) || IsBuildTree(entry.path()))
            continue;
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            if (IsSource(file.path())) {
                missing.push_back(name);
                break;
            }
        }
    }
    return missing;
}

/// Every `#include "folder/..."` of an ordered folder that names a later one, as
/// "file:line: folder includes later".
std::vector<std::string> UpwardIncludes(const fs::path& root, const Layout& layout) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^/"]+)/)");
    std::vector<std::string> found;
    for (const auto& [folder, rank] : layout.rank) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
            if (!IsSource(file.path())) continue;
            std::ifstream in(file.path());
            int number = 0;
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (!std::regex_search(line, match, kInclude)) continue;
                const auto target = layout.rank.find(match[1]);
                if (target == layout.rank.end() || target->second <= rank) continue;
                found.push_back(fs::relative(file.path(), root).string() + ":" +
                                std::to_string(number) + ": " + folder + " includes " +
                                target->first);
            }
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

const fs::path kRoot = fs::path(WR_TESTS_DIR).parent_path();

TEST(Layering, NoFolderIncludesOneLaterInTheReadmesOrder) {
    const Layout layout = ReadLayout(kRoot);
    ASSERT_GE(layout.rank.size(), 2u) << "no order in the layout table of README.md";
    const std::vector<std::string> upward = UpwardIncludes(kRoot, layout);
    EXPECT_TRUE(upward.empty()) << Lines(upward);
}

TEST(Layering, EveryFolderWithCodeIsInTheReadmesLayout) {
    const std::vector<std::string> missing = FoldersMissing(kRoot, ReadLayout(kRoot));
    EXPECT_TRUE(missing.empty()) << "not in the layout of README.md:\n" << Lines(missing);
}

// The check on a small tree of its own: it names what a real offence would show.
TEST(Layering, TheCheckNamesTheFileTheLineAndBothFolders) {
    testing::TempDir dir;
    const fs::path& root = dir.Path();
    const auto write = [&](const fs::path& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("README.md",
          "## Layout\n\n| folder | what |\n|---|---|\n| `low/` | a |\n| `high/` | b |\n\n"
          "| folder | what |\n|---|---|\n| `tests/` | c |\n\n## Next\n\n| `late/` | d |\n");
    write("high/H.h", "#include \"low/L.h\"\n");
    write("low/L.h", "#pragma once\n");
    write("low/deep/L.cpp",
          "#include <vector>\n\n  #  include \"high/H.h\"\n#include \"tests/T.h\"\n");
    write("tests/T.h", "#include \"high/H.h\"\n");
    write("late/X.cpp", "\n");
    write("notes/readme.txt", "no code\n");
    write("build/debug/CMakeCache.txt", "");
    write("build/debug/gen.cpp", "#include \"high/H.h\"\n");

    const Layout layout = ReadLayout(root);
    ASSERT_EQ(layout.rank.size(), 2u);
    EXPECT_LT(layout.rank.at("low"), layout.rank.at("high"));
    EXPECT_EQ(layout.outside, std::set<std::string>{"tests"});
    EXPECT_EQ(UpwardIncludes(root, layout),
              std::vector<std::string>{"low/deep/L.cpp:3: low includes high"});
    EXPECT_EQ(FoldersMissing(root, layout), std::vector<std::string>{"late"})
        << "a table outside the layout section does not count";
}

}  // namespace
}  // namespace wr
