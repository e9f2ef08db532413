/*
 * Checks how deployment settings are read from JSON: the shipped file names no server, a fuller
 * text fills the fields, and a faulty text is refused with a message that names the fault.
 * Accepted text becomes a Deployment whose fields are compared directly. Refused texts are rows of
 * one parameterized test, so a new refusal rule needs just a new row.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/services/Deployment.h"

namespace wr {
namespace {

TEST(DeploymentTest, TheShippedSettingsNameNoServer) {
    const Deployment d = Deployment::Load(WR_ASSETS_DIR "/deployment.json");
    EXPECT_TRUE(d.remoteConfigUrl.empty());
    EXPECT_TRUE(d.collectorUrl.empty());
    EXPECT_TRUE(d.promotionHosts.empty());
    // Without this line, a Load that gave back an empty Deployment would pass the test too.
    EXPECT_FALSE(d.interstitialUnitId.empty());
}

TEST(DeploymentTest, ReadsEverySettingAndGoingOfflineClearsTheAddresses) {
    // The raw string is split so that the key gets exactly 86 characters.
    Deployment d = Deployment::Parse(
        R"({"format": 1, "remoteConfigUrl": "https://config.example/game.json",
            "collectorUrl": "http://localhost:4318", "adSdkKey": ")" +
        std::string(86, 'a') +
        R"(", "rewardedUnitId": "r-1", "promotionHosts": ["games.example"], "_note": "x"})");
    EXPECT_EQ(d.remoteConfigUrl, "https://config.example/game.json");
    EXPECT_EQ(d.collectorUrl, "http://localhost:4318");
    EXPECT_EQ(d.adSdkKey.size(), 86u);
    EXPECT_EQ(d.rewardedUnitId, "r-1");
    EXPECT_EQ(d.promotionHosts, (std::vector<std::string>{"games.example"}));
    d.GoOffline();
    EXPECT_TRUE(d.remoteConfigUrl.empty() && d.collectorUrl.empty() && d.promotionHosts.empty());
    EXPECT_EQ(d.rewardedUnitId, "r-1");
}

struct Refused {
    const char* text;
    const char* why;  ///< in the message
};

class DeploymentRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(DeploymentRefuses, NamingTheField) {
    try {
        Deployment::Parse(GetParam().text);
        // Reached when Parse doesn't throw, and ends the test there.
        FAIL() << "accepted " << GetParam().text;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().why), std::string::npos) << e.what();
    }
}

// The quotes belong to the searched text, so "collector" can't be satisfied by a message about
// "collectorUrl".
INSTANTIATE_TEST_SUITE_P(
    Deployment, DeploymentRefuses,
    ::testing::Values(Refused{"{", "not a JSON object"}, Refused{R"({"format": 2})", "\"format\""},
                      Refused{R"({"format": 1, "remoteConfigUrl": "http://plain.example/"})",
                              "\"remoteConfigUrl\""},
                      Refused{R"({"format": 1, "collectorUrl": "file:///tmp/x"})",
                              "\"collectorUrl\""},
                      Refused{R"({"format": 1, "adSdkKey": "short"})", "\"adSdkKey\""},
                      Refused{R"({"format": 1, "bannerUnitId": "a b"})", "\"bannerUnitId\""},
                      Refused{R"({"format": 1, "promotionHosts": "x"})", "\"promotionHosts\""},
                      Refused{R"({"format": 1, "collector": ""})", "unknown key \"collector\""}));

}  // namespace
}  // namespace wr
