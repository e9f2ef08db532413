/*
 * Sorts incomplete tales into two groups, passing over the complete ones. A tale the player could
 * enter despite missing levels becomes a problem of its own; one that stays shut joins a list.
 * After the loop that list is folded into a single coming-soon line.
 */
#include "devtools/TaleContentCheck.h"

#include <climits>

#include "flow/TaleContent.h"

namespace wr {

namespace {

/// "tale 3" or "tales 2-5" or "tales 2, 4": consecutive tales as a range.
std::string TaleList(const std::vector<int>& tales) {
    // `tales` must not be empty, because front() is read below; CheckTaleContent calls this only
    // with entries. Tales 2, 3, 5 clear the flag at 5 and are listed one by one.
    bool consecutive = true;
    for (size_t i = 1; i < tales.size(); ++i) consecutive &= tales[i] == tales[i - 1] + 1;
    if (tales.size() == 1) return "tale " + std::to_string(tales.front());
    if (consecutive)
        return "tales " + std::to_string(tales.front()) + "-" + std::to_string(tales.back());
    std::string text = "tales ";
    for (size_t i = 0; i < tales.size(); ++i) text += (i ? ", " : "") + std::to_string(tales[i]);
    return text;
}

}  // namespace

TaleContentFindings CheckTaleContent(const SceneManager& scenes) {
    TaleContentFindings findings;
    std::vector<int> comingSoon;
    bool anyLevel = false;
    for (int tale = 1; tale <= TaleContent::kTales; ++tale) {
        const std::vector<std::string> missing = TaleContent::MissingLevels(scenes, tale);
        if (missing.empty()) continue;
        const int count = TaleContent::LevelCount(tale);
        // With every star and no requirement the rule must still keep the tale shut.
        if (tale == 1 || TaleContent::IsOpen(scenes, tale, INT_MAX, 0)) {
            std::string names;
            for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
            findings.problems.push_back("tale " + std::to_string(tale) +
                                        " can be played but lacks " +
                                        std::to_string(missing.size()) + " of its " +
                                        std::to_string(count) + " levels: " + names);
            continue;
        }
        comingSoon.push_back(tale);
        // One partly built tale decides the wording for the whole group: 3 of 5 levels missing
        // sets the flag, and "no levels yet" is left for groups without a single level.
        anyLevel |= static_cast<int>(missing.size()) < count;
    }
    if (!comingSoon.empty())
        findings.comingSoon = TaleList(comingSoon) + ": coming soon (" +
                              (anyLevel ? "levels missing" : "no levels yet") + ")";
    return findings;
}

}  // namespace wr
