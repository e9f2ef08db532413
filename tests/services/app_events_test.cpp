/*
 * Checks which events AppEventsManager logs, by reading the analytics file back from a temporary
 * folder. The fixture gives Analytics no HTTP client, so the file is the place to look. The deep
 * link goes to the program's log instead, which is why that test captures log output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/LaunchLink.h"
#include "services/AppEventsManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

/// The app events of a game whose analytics log into a temporary folder.
class AppEventsTest : public ::testing::Test {
  protected:
    AppEventsTest() {
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
        game.runtime.AddSystem<Analytics>(game.clock, dir.Path(), nullptr, "");
    }
    AppEventsManager& Make(const std::string& link = "") {
        // Added before the component, which reports the link as soon as it is created.
        game.runtime.AddSystem<LaunchLink>(link);
        return *game.runtime.CreateObject("AppEventsManager")->AddComponent<AppEventsManager>();
    }
    /// Each line of the event log as "name" or "name content=VALUE".
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        std::ifstream in(dir.Path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            const Json j = Json::parse(line);
            std::string entry = j["event"];
            // An empty content still adds " content=", so it can be told apart from an event
            // without the attribute.
            if (j["attributes"].contains("content"))
                entry += " content=" + j["attributes"]["content"].get<std::string>();
            out.push_back(entry);
        }
        return out;
    }

    // Declared before game and so destroyed after it: the folder outlives the analytics that write
    // into it.
    testing::TempDir dir;
    test::TestRuntime game;
};

// The first activate_app comes from creating the component, the other two from the two resumes.
TEST_F(AppEventsTest, EveryResumeActivatesTheAppAgainAndAPauseSendsNothing) {
    AppEventsManager& events = Make();
    EXPECT_EQ(AppEventsManager::instance, &events);
    game.runtime.SetApplicationPaused(true);
    game.runtime.SetApplicationPaused(false);
    game.runtime.SetApplicationPaused(true);
    game.runtime.SetApplicationPaused(false);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"activate_app", "activate_app", "activate_app"}));
}

TEST_F(AppEventsTest, AdEventsCarryTheirContentEvenWhenItIsEmpty) {
    AppEventsManager& events = Make();
    events.LogAdsEvent("start_rewarded", "skip");
    events.LogAdsEvent("show_interstitial", "");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"activate_app", "start_rewarded content=skip",
                                                  "show_interstitial content="}));
}

TEST_F(AppEventsTest, TheDeepLinkIsLoggedAndAnEmptyOneIsNot) {
    {
        testing::LogCapture log;
        Make("wobbleroot://level/2/5");
        EXPECT_NE(log.All().find("deep link: wobbleroot://level/2/5"), std::string::npos);
    }
    // Removes the first manager before another runtime makes its own, since
    // AppEventsManager::instance is shared by both.
    game.runtime.scenes().UnloadAll();
    testing::LogCapture log;
    // This runtime has no Analytics, so the manager must also cope with being created without one.
    test::TestRuntime other;
    other.runtime.AddSystem<LaunchLink>("");
    other.runtime.CreateObject("AppEventsManager")->AddComponent<AppEventsManager>();
    EXPECT_EQ(log.All().find("deep link"), std::string::npos);
}

}  // namespace
}  // namespace wr
