/*
 * Checks that endless, oversized or malformed input is turned down with a message saying what and
 * where. The tests climb through the layers: reading a file, parsing its JSON, building a scene,
 * then loading a level or a replay. ReadFile returns nothing and puts its reason into a string,
 * while the later layers throw and Refusal turns the exception into text. Input exactly at the
 * size and depth limits must still be taken.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "devtools/LevelFile.h"
#include "devtools/LevelRunner.h"
#include "devtools/Replay.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

// Nested(2) gives "[[]]". The depth must be at least 1 to give valid JSON.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

/// The message of the SceneError `parse` throws, or "" when it throws none.
template <class F>
std::string Refusal(F parse) {
    // Catches more than SceneError, so callers search the text for the reason they expect. That
    // search also fails on "", which covers the case where nothing was thrown.
    try {
        parse();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(BoundedRead, OnlyRegularFilesUpToTheCapAreRead) {
    testing::TempDir dir;
    const auto fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto large = dir.Path() / "large.json";
    // One byte over the cap. Spaces will do, because the size is judged here and nothing is
    // parsed.
    std::ofstream(large) << std::string(Resources::kMaxFileBytes + 1, ' ');
    const auto exact = dir.Path() / "exact.json";
    std::ofstream(exact) << std::string(Resources::kMaxFileBytes, ' ');

    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case refused[] = {
        {"/dev/zero", "not a regular file"},  // endless: it once grew a level to gigabytes
        {fifo, "not a regular file"},         // no writer: reading it used to wait forever
        {dir.Path(), "not a regular file"},
        {large, "larger than"},
        {dir.Path() / "absent.json", "No such file"},
    };
    for (const Case& c : refused) {
        // A new string per case, so that the reason of an earlier file cannot satisfy this one.
        std::string why;
        EXPECT_FALSE(Resources::ReadFile(c.file, &why)) << c.file;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
    }
    EXPECT_EQ(Resources::ReadFile(exact)->size(), Resources::kMaxFileBytes);
}

TEST(BoundedParse, DepthAndNumberRangeAreRefusedWithTheFileAndThePlace) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // With 64 levels allowed, the bracket at column 65 is the first one too many. 1e400 is beyond
    // the range of a double, which ends near 1.8e308. The last text holds 74 opening brackets
    // inside a string, which do not count, so its error is the stray x behind the object and not
    // the depth.
    const Case cases[] = {
        // Deep enough to overflow the stack of the readers that walk a document.
        {Nested(10000), "deep.json: nested deeper than 64 levels at line 1, column 65"},
        {Nested(Resources::kMaxJsonDepth + 1), "nested deeper than 64 levels"},
        {R"({"a": 1e400})", "deep.json: number overflow parsing '1e400'"},
        {R"({"a": "[[[[)" + Nested(70) + R"("} x)", "deep.json: parse error at line 1"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal([&] { Resources::ParseJson(c.text, "deep.json"); });
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // Brackets inside strings do not count, and the limit itself is taken.
    EXPECT_NO_THROW(Resources::ParseJson(
        R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
        "strings.json"));
    EXPECT_NO_THROW(Resources::ParseJson(Nested(Resources::kMaxJsonDepth), "limit.json"));
}

TEST(BoundedScene, EntriesOfTheWrongTypeAreNamedWithTheFileAndThePlace) {
    test::TestRuntime game{WR_TESTS_DIR "/core/data"};
    struct Case {
        const char* json;
        const char* reason;
    };
    // An entry without a usable name is placed by its nearest named parent: the child with the bad
    // "prefab" is reported at object 'A', while the top-level entry has no object to name.
    const Case cases[] = {
        {R"({"format": 1, "objects": [{"name": 7}]})", "entries.json: \"name\" must be a name"},
        {R"({"format": 1, "objects": [{"name": "A", "children": [{"prefab": 3}]}]})",
         "entries.json: object 'A': \"prefab\" must be a name"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": 5}]}]})",
         "entries.json: object 'A': a component needs a \"type\""},
    };
    for (const Case& c : cases) {
        // A new scene per case keeps out whatever a refused document had already built.
        Scene scene(game.runtime, "S");
        const std::string message = Refusal([&] {
            SceneLoader(game.resources)
                .BuildScene(Resources::ParseJson(c.json, "entries.json"), "entries.json", scene);
        });
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(BoundedScene, ChildrenNestedToTheDepthLimitBuild) {
    test::TestRuntime game{WR_TESTS_DIR "/core/data"};
    // Each level of children costs two of JSON nesting (the entry and its list).
    std::string json = R"({"format": 1, "objects": [)";
    // With a limit of 64 this is 30. The document and its "objects" list take 2 levels, the 30
    // entries take 60 and the leaf 1, which makes 63. One more entry would make 65 and be refused.
    const int levels = Resources::kMaxJsonDepth / 2 - 2;
    for (int i = 0; i < levels; ++i) json += R"({"name": "n", "children": [)";
    json += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) json += "]}";
    json += "]}";
    Scene scene(game.runtime, "S");
    SceneLoader(game.resources)
        .BuildScene(Resources::ParseJson(json, "chain.json"), "chain.json", scene);
    std::string path;
    for (int i = 0; i < levels; ++i) path += "n/";
    // Finding the leaf by its full path shows that the whole chain of parents was built.
    EXPECT_NE(scene.Find(path + "leaf"), nullptr);
}

TEST(BoundedLevel, ALevelWithTooManyObjectsAndAReplayWithAHugeNumberAreRefused) {
    testing::TempDir dir;
    std::string objects;
    // The <= makes one object more than the cap, 501 for a cap of 500.
    for (size_t i = 0; i <= LevelFile::kMaxObjects; ++i)
        objects += std::string(i ? ", " : "") + R"({"name": "Stone_)" + std::to_string(i) + R"("})";
    const auto level = dir.Path() / "crowded.json";
    std::ofstream(level) << R"({"format": 1, "objects": [)" << objects << "]}";
    // Making the source reads nothing that is refused; the error has to come from Read().
    LevelSource source = LevelSource::FromReference(level.string());
    EXPECT_NE(Refusal([&] { source.Read(); }).find("crowded.json: \"objects\": more than 500"),
              std::string::npos);

    const auto replay = dir.Path() / "huge.json";
    // The number is refused while the text is parsed, so the message gives the file and not the
    // tap.
    std::ofstream(replay)
        << R"({"format": 1, "level": "Level_1_1", "taps": [{"step": 1e400, "object": "M"}]})";
    const std::string message = Refusal([&] { Replay::Load(replay); });
    EXPECT_NE(message.find("huge.json: number overflow"), std::string::npos) << message;
}

}  // namespace
}  // namespace wr
