/*
 * Exercises the path of an achievement report: a step count rises in the store, the entry opens
 * when the count reaches its number of steps, and the award pop-up shows it. The fixture builds
 * the pop-up first, then each test makes a manager with its own small table and runs one frame,
 * because the stored counts are read at start. What a test looks at afterwards is the store, the
 * entry's open flag and the pop-up. The tests at the end need no such fixture: they check which
 * table entries the reader refuses, and the shipped table against the texts and pictures in the
 * assets folder.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/AwardGUI.h"
#include "screens/RewardsFixture.h"
#include "services/SocialManager.h"

namespace wr::test {
namespace {

class SocialManagerTest : public ::testing::Test {
  protected:
    SocialManagerTest() {
        g.Build("awardGUI", [&](GameObject& o) {
            gui = o.AddComponent<AwardGUI>();
            gui->awardDescription = o.AddComponent<Text>();
        });
    }

    /// A manager with entries of the given step counts named "a1", "a2", ...
    SocialManager& Social(const std::vector<int>& steps, bool localised = false) {
        // The entries go in inside the build callback, ahead of the frame that runs Start, since
        // Start compares them with the stored counts. The given table stands alone: with three
        // entries, number 4 does not exist.
        SocialManager* s = nullptr;
        g.Build("SocialManager", [&](GameObject& o) {
            s = o.AddComponent<SocialManager>();
            s->isLocalised = localised;
            for (size_t i = 0; i < steps.size(); ++i) {
                AchievementEntry e;
                e.Name = "a" + std::to_string(i + 1);
                e.localName = "award " + std::to_string(i + 1);
                e.countOfSteps = steps[i];
                s->achievements.push_back(e);
            }
        });
        g.Frames(1);  // Start
        return *s;
    }

    /// Awards shown so far: hides the pop-up after each, so the next can show.
    std::vector<std::string> Shown() {
        // Ten rounds of 1.1 s make 11 s, so at most ten awards are collected. The check comes
        // before the wait, so a pop-up that is already up when this is called is counted too.
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i) {
            if (gui->isShowing()) {
                out.push_back(gui->awardDescription->text);
                gui->Hide();
            }
            g.RunFor(1.1);
        }
        return out;
    }

    // Both members are initialised before the constructor body runs, so the pointer that the build
    // callback stores in gui is not overwritten by its nullptr.
    RewardsGame g;
    AwardGUI* gui = nullptr;
};

TEST_F(SocialManagerTest, AnEntryOpensOnItsLastStepAndIsAnnouncedOnce) {
    SocialManager& s = Social({3});
    // With three steps, reports 1 and 2 store 1 and 2 and leave the entry closed, report 3 opens
    // it, and reports 4 and 5 leave the count at 3. The pop-up is not hidden in between, so a
    // second announcement would turn up as a second element in Shown().
    for (int report = 1; report <= 5; ++report) {
        SCOPED_TRACE(report);
        s.ReportAchievemnt("a1");
        EXPECT_EQ(g.game.store.GetInt("a1"), std::min(report, 3)) << "open entries count no more";
        EXPECT_EQ(s.achievements[0].isOpen, report >= 3);
        EXPECT_EQ(gui->isShowing(), report >= 3);
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{"award 1"});
}

TEST_F(SocialManagerTest, EntriesCompleteInTheStoreAreOpenAtStartAndNotAnnounced) {
    // The counts must be stored before the manager is made. Here a1 has 2 of 2 steps and opens
    // silently at start, while a2 has 1 of 3 and stays closed.
    g.game.store.SetInt("a1", 2);
    g.game.store.SetInt("a2", 1);
    SocialManager& s = Social({2, 3});
    EXPECT_TRUE(s.achievements[0].isOpen);
    EXPECT_FALSE(s.achievements[1].isOpen);
    s.ReportAchievemnt("a1");
    EXPECT_FALSE(gui->isShowing());
    EXPECT_EQ(g.game.store.GetInt("a1"), 2);
}

TEST_F(SocialManagerTest, UnknownNamesDoNothing) {
    // The only entry needs a single step, so a report credited to it by mistake would raise the
    // pop-up at once.
    SocialManager& s = Social({1});
    s.ReportAchievemnt("nobody");
    EXPECT_EQ(g.game.store.GetInt("nobody"), 0);
    EXPECT_FALSE(gui->isShowing());
}

TEST_F(SocialManagerTest, TheAnnouncementCarriesTheHeadingAndTheLocalisedName) {
    SocialManager& s = Social({1}, true);
    // These fields are set after Start has run, so the test passes only if the name and picture
    // are read at the moment of the announcement.
    s.achievements[0].localised_Name = "ach_WakeUp_name";
    s.achievements[0].localImage = "ui/icon_alarmy";
    gui->awardName = gui->gameObject().AddComponent<Text>();
    gui->icon = gui->gameObject().AddComponent<Image>();
    s.ReportAchievemnt("a1");
    EXPECT_EQ(gui->awardName->text, LocalisationManager::GetValue("got_award"));
    EXPECT_EQ(gui->awardDescription->text, LocalisationManager::GetValue("ach_WakeUp_name"));
    EXPECT_EQ(gui->icon->sprite, "ui/icon_alarmy");
}

TEST_F(SocialManagerTest, EntriesByNumberAndByName) {
    SocialManager& s = Social({1, 2, 3});
    // Renaming the third entry makes "a1" a duplicate, and the lookup by name must then give the
    // later one. Numbers count from 1, so number 3 is index 2, and 0 and 4 fall outside the table.
    s.achievements[2].Name = "a1";
    EXPECT_EQ(s.getAchievementByNumber(1), &s.achievements[0]);
    EXPECT_EQ(s.getAchievementByNumber(3), &s.achievements[2]);
    EXPECT_EQ(s.getAchievementByNumber(0), nullptr);
    EXPECT_EQ(s.getAchievementByNumber(4), nullptr);
    EXPECT_EQ(s.getAchievementByName("a1"), &s.achievements[2]) << "the last of that name";
    EXPECT_EQ(s.getAchievementByName("zz"), nullptr);
}

TEST_F(SocialManagerTest, ADelayedReportWaitsTwoSecondsOfGameTime) {
    SocialManager& s = Social({1});
    // The five seconds at time scale 0 must not count towards the delay. After that 1.9 s is still
    // short of two seconds, and 0.2 s more makes 2.1 s.
    g.game.runtime.SetTimeScale(0);
    s.ReportDelayedAchievement("a1");
    g.RunFor(5);
    EXPECT_EQ(g.game.store.GetInt("a1"), 0) << "held while the game is paused";
    g.game.runtime.SetTimeScale(1);
    g.RunFor(1.9);
    EXPECT_EQ(g.game.store.GetInt("a1"), 0);
    g.RunFor(0.2);
    EXPECT_EQ(g.game.store.GetInt("a1"), 1);
}

TEST_F(SocialManagerTest, LevelReportsAndTheProgressResetAreConnected) {
    GameManager& gm = g.Manager(1, 1);  // created first, as in the main scene
    SocialManager& s = Social({2});
    SocialManager::Report("a1");
    EXPECT_EQ(g.game.store.GetInt("a1"), 1);
    SocialManager::Report("a1");
    EXPECT_TRUE(s.achievements[0].isOpen);
    ASSERT_EQ(gm.onClearProgress.Size(), 1u) << "subscribed to the reset";

    // The reset zeroes the stored count but leaves the flag of the living entry alone, so store
    // and entry disagree until the manager starts again.
    GameManager::ClearProgress();
    EXPECT_EQ(g.game.store.GetInt("a1"), 0);
    EXPECT_TRUE(s.achievements[0].isOpen) << "stays open until the next start";

    // The GameManager outlives the destroyed manager here, so its reset event must cope with a
    // subscriber that is gone. One frame is run before the instance pointer is checked.
    s.gameObject().SetActive(false);
    g.game.runtime.Destroy(&s.gameObject());
    g.Frames(1);
    EXPECT_EQ(SocialManager::instance, nullptr);
    SocialManager::Report("a1");
    EXPECT_EQ(g.game.store.GetInt("a1"), 0) << "a destroyed manager takes no more reports";
    GameManager::ClearProgress();  // its lapsed subscription calls nothing
}

TEST_F(SocialManagerTest, PlatformModeCountsNothingLocally) {
    SocialManager& s = Social({1});
    // One step would be enough to open this entry, so local counting would show in both the store
    // and the pop-up.
    s.isLocal = false;
    s.ReportAchievemnt("a1");
    EXPECT_EQ(g.game.store.GetInt("a1"), 0);
    EXPECT_FALSE(gui->isShowing());
    s.LogIn();
    g.RunFor(0.5);
    EXPECT_EQ(g.game.store.GetInt("GameCenter"), 0) << "no platform service signs anyone in";
}

TEST(AchievementTable, ReadingRefusesBadEntries) {
    struct Case {
        const char* json;
        bool ok;
    };
    // A missing countOfSteps is accepted but a missing Name is not. Zero steps, a number written
    // as a string, a name that is no string and a value that is no object are refused.
    const Case cases[] = {{R"({"Name":"x","countOfSteps":3})", true},
                          {R"({"Name":"x"})", true},
                          {R"({"countOfSteps":3})", false},
                          {R"({"Name":"x","countOfSteps":0})", false},
                          {R"({"Name":"x","countOfSteps":"3"})", false},
                          {R"({"Name":7})", false},
                          {R"([1])", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Parsing stays outside the expectations, so a typing error in a case is not taken for a
        // refusal. The reader must throw std::invalid_argument itself, as the JSON library's own
        // exceptions are of another type.
        const auto j = nlohmann::json::parse(c.json);
        if (c.ok)
            EXPECT_NO_THROW(ReadAchievementEntry(j));
        else
            EXPECT_THROW(ReadAchievementEntry(j), std::invalid_argument);
    }
}

TEST(AchievementTable, TheShippedTableHoldsEveryReportedNameWithTextsAndPictures) {
    RewardsGame g;
    SocialManager* s = nullptr;
    g.Build("SocialManager", [&](GameObject& o) { s = o.AddComponent<SocialManager>(); });
    const std::vector<std::string> names{"pop1",   "pop2",   "pop3",   "WakeUp",  "MadHat",
                                         "Yoggi",  "Dogged", "Pupil",  "world1",  "world2",
                                         "world3", "world4", "world5", "Follower"};
    // No frame has run, so the table is already filled when Build returns. Equal sizes, together
    // with finding each of the 14 distinct names below, rule out extra and duplicate entries.
    ASSERT_EQ(s->achievements.size(), names.size());

    const std::filesystem::path assets = DefaultAssetsDir();
    std::ifstream in(assets / "text" / "localisation.json");
    const auto texts = nlohmann::json::parse(in);
    std::set<std::string> ids;
    for (const auto& [id, value] : texts.at("Localisation").items()) ids.insert(id);

    // For WakeUp this asks for the text ids ach_WakeUp_name and ach_WakeUp_desc, and for an .svg
    // file in the art folder named by localImage.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AchievementEntry* e = s->getAchievementByName(name);
        ASSERT_NE(e, nullptr);
        EXPECT_GE(e->countOfSteps, 1);
        EXPECT_EQ(e->localised_Name, "ach_" + name + "_name");
        EXPECT_EQ(e->localised_Description, "ach_" + name + "_desc");
        EXPECT_TRUE(ids.count(e->localised_Name));
        EXPECT_TRUE(ids.count(e->localised_Description));
        EXPECT_FALSE(e->localName.empty());
        EXPECT_TRUE(std::filesystem::exists(assets / "art" / (e->localImage + ".svg")))
            << e->localImage;
    }
    // Awards the player earns once must open on their first report.
    for (const char* once : {"WakeUp", "Pupil", "world1", "world5", "Follower"})
        EXPECT_EQ(s->getAchievementByName(once)->countOfSteps, 1) << once;
}

}  // namespace
}  // namespace wr::test
