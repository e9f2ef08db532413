/*
 * Exercises the award popup, the badge that announces a new award and the rows of the award list.
 * One fixture builds a bare popup in code and drives it with ShowAward and Hide; popup, badge and
 * list share the stored "newItem" number, which ShowAward sets to 1 and opening the list sets back
 * to 0. A second fixture adds twelve made-up achievements, from which a row fills itself whenever
 * its object is switched on. Tests advance time with g.Frames and g.RunFor, so what is updated per
 * frame gets a frame before it is checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/AwardGUI.h"
#include "screens/AwardInMenu.h"
#include "screens/AwardsMenu.h"
#include "screens/BT_Award.h"
#include "screens/RewardsFixture.h"
#include "screens/WinMenu.h"
#include "services/SocialManager.h"

namespace wr::test {
namespace {

class AwardsTest : public ::testing::Test {
  protected:
    // The language is static state that outlives the fixture, so it goes back to English even when
    // a test stops early at a failed ASSERT.
    ~AwardsTest() override { LocalisationManager::CurLang(LocalisationManager::Language::EN); }

    // Wires the popup's fields by hand. The Animator is added before AwardGUI because the popup
    // takes its animator from its own object.
    AwardGUI& Popup() {
        AwardGUI* gui = nullptr;
        GameObject* root = g.Build("awardGUI", [&](GameObject& o) {
            o.AddComponent<Animator>();
            gui = o.AddComponent<AwardGUI>();
        });
        // The callback above has already run inside Build, so gui is set by the time the children
        // are attached to it.
        g.Build(
            "icon", [&](GameObject& o) { gui->icon = o.AddComponent<Image>(); }, root);
        g.Build(
            "name", [&](GameObject& o) { gui->awardName = o.AddComponent<Text>(); }, root);
        g.Build(
            "desc", [&](GameObject& o) { gui->awardDescription = o.AddComponent<Text>(); }, root);
        return *gui;
    }

    // 1 after an award was shown, 0 once the list has been opened.
    int NewItem() { return g.game.store.GetInt("newItem"); }

    RewardsGame g;
};

TEST_F(AwardsTest, PopupShowsTheAwardAndLightsTheBadge) {
    AwardGUI& gui = Popup();
    ASSERT_NE(gui.ani, nullptr) << "taken from its own object";
    gui.ShowAward("New award!", "Good Morning!", "ui/icon_alarmy");
    EXPECT_EQ(NewItem(), 1);
    EXPECT_TRUE(gui.isShowing());
    EXPECT_EQ(gui.awardName->text, "New award!");
    EXPECT_EQ(gui.awardDescription->text, "Good Morning!");
    EXPECT_EQ(gui.icon->sprite, "ui/icon_alarmy");
    // The texts are set at once, but the sound is looked up only after a frame has run.
    g.Frames(1);
    EXPECT_EQ(g.LevelSounds(), std::vector<std::string>{"sound_ui_award"});
}

TEST_F(AwardsTest, ASecondAwardWaitsUntilTheFirstIsHidden) {
    AwardGUI& gui = Popup();
    g.game.runtime.SetTimeScale(0);  // also while the game is frozen
    gui.ShowAward("New award!", "first", "a");
    gui.ShowAward("New award!", "second", "b");
    EXPECT_EQ(gui.awardDescription->text, "first");
    // Long enough for two retries at one a second, and neither may replace the award on show.
    g.RunFor(2.5);
    EXPECT_EQ(gui.awardDescription->text, "first") << "never on top of the first";
    gui.Hide();
    // Measured in real time, because game time stands still at time scale 0. The 3 second limit
    // below only ends a wait that has failed.
    const double hiddenAt = g.game.runtime.time().realTime;
    while (gui.awardDescription->text != "second" && g.game.runtime.time().realTime < hiddenAt + 3)
        g.Frames(1);
    EXPECT_EQ(gui.awardDescription->text, "second");
    // One second for the retry period, plus 0.05 for the frame on which the retry lands.
    EXPECT_LE(g.game.runtime.time().realTime - hiddenAt, 1.05) << "retries once a second";
    EXPECT_TRUE(gui.isShowing());
}

TEST_F(AwardsTest, OverAWinScreenTheAwardWaitsUntilTheTitleHasBeenRead) {
    AwardGUI& gui = Popup();
    g.Manager(1, 8);
    MenuManager* menus = nullptr;
    g.Build("MenuManager", [&](GameObject& o) { menus = o.AddComponent<MenuManager>(); });
    GameObject* winObject = g.game.runtime.Instantiate("screens/WinMenu");
    ASSERT_NE(winObject, nullptr);
    auto* win = winObject->GetComponent<WinMenu>();
    // Switched off first, so that Show() below is what brings the win screen up.
    winObject->SetActive(false);
    menus->winMenu = win;
    win->countOfStars = 3;
    win->Show();
    gui.ShowAward("New award!", "Pupil", "a");
    EXPECT_FALSE(gui.isShowing()) << "not over the title as it comes in";
    // Stops 0.2 s short of the reading time; the 0.3 s that follow carry the clock 0.1 s past it.
    g.RunFor(AwardGUI::kWinScreenReadSeconds - 0.2);
    EXPECT_FALSE(gui.isShowing());
    g.RunFor(0.3);
    EXPECT_TRUE(gui.isShowing());
    EXPECT_EQ(gui.awardDescription->text, "Pupil");

    // Without a win screen up, at once.
    gui.Hide();
    win->Hide();
    g.RunFor(0.5);
    gui.ShowAward("New award!", "again", "a");
    EXPECT_TRUE(gui.isShowing());
}

TEST_F(AwardsTest, VietnameseUsesTheBuiltInFont) {
    AwardGUI& gui = Popup();
    LocalisationManager::CurLang(LocalisationManager::Language::VI);
    gui.ShowAward("t", "d", "i");
    EXPECT_EQ(gui.awardName->font, LocalisationManager::kVietnameseFont);
    EXPECT_EQ(gui.awardDescription->font, LocalisationManager::kVietnameseFont);
    // Without this Hide the next award would have to wait, and the texts would keep the Vietnamese
    // font.
    gui.Hide();
    LocalisationManager::CurLang(LocalisationManager::Language::EN);
    gui.ShowAward("t", "d", "i");
    EXPECT_EQ(gui.awardName->font, LocalisationManager::Font());
}

TEST_F(AwardsTest, OpeningTheListClearsTheBadgeAndANewAwardLightsItAgain) {
    AwardGUI& gui = Popup();
    GameObject* badge = nullptr;
    g.Build("BT_Award", [&](GameObject& o) {
        badge = g.game.runtime.CreateObject("newItem", &o);
        o.AddComponent<BT_Award>()->newItem = badge;
    });
    AwardsMenu* list = nullptr;
    // The final false builds the list inactive, so that list->Show() is what opens it.
    g.Build(
        "awardsMenu",
        [&](GameObject& o) {
            list = o.AddComponent<AwardsMenu>();
            list->ani = o.AddComponent<Animator>();
        },
        nullptr, false);

    // No award has been shown yet, so after a frame the badge must be off.
    g.Frames(1);
    EXPECT_FALSE(badge->activeSelf());
    gui.ShowAward("t", "d", "i");
    g.Frames(1);
    EXPECT_TRUE(badge->activeSelf());
    list->Show();
    EXPECT_EQ(NewItem(), 0);
    EXPECT_EQ(list->ani->GetInteger("state"), 0);
    g.Frames(1);
    EXPECT_FALSE(badge->activeSelf());
    // Closing takes two steps: BT_Close only moves the animator to state 1, and the object goes
    // inactive in A_Hide, which the test calls itself.
    list->BT_Close();
    EXPECT_EQ(list->ani->GetInteger("state"), 1);
    list->A_Hide();
    EXPECT_FALSE(list->gameObject().activeSelf());
    gui.Hide();
    gui.ShowAward("t", "d2", "i");
    g.Frames(1);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AwardsTest, RowNumberComesFromTheDigitsOfItsName) {
    struct Case {
        const char* name;
        int number;
    };
    // Digits are joined wherever they stand: "1award2" gives 12 and "A_0_7" gives 07, which is 7.
    // A name without digits gives 0, and so does a number too large for an int.
    const Case cases[] = {
        {"Award12", 12}, {"1award2", 12}, {"row", 0}, {"A_0_7", 7}, {"99999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(AwardInMenu::NumberFromName(c.name), c.number) << c.name;
}

// Gives the rows a SocialManager with entries a1 to a12, so that row n is expected to show entry
// "a" + n.
class AwardRowTest : public AwardsTest {
  protected:
    AwardRowTest() {
        g.Build("SocialManager", [&](GameObject& o) {
            social = o.AddComponent<SocialManager>();
            social->achievementMap.clear();
            for (int i = 1; i <= 12; ++i) {
                AchievementEntry e;
                e.Name = "a" + std::to_string(i);
                e.localName = "name " + std::to_string(i);
                e.localDescription = "desc " + std::to_string(i);
                // The language keys are the same for each entry while the plain texts carry its
                // number, so a row's text tells which of the two sources it came from.
                e.localised_Name = "ach_pop1_name";
                e.localised_Description = "ach_pop1_desc";
                e.localImage = "img" + std::to_string(i);
                e.countOfSteps = 1;
                social->achievements.push_back(e);
            }
        });
    }

    // Returns the row still inactive. It reads its number and fills itself when switched on, so
    // its fields must be wired and the language chosen before the test calls SetActive(true).
    AwardInMenu& Row(const std::string& name) {
        AwardInMenu* row = nullptr;
        GameObject* o = g.Build(
            name,
            [&](GameObject& r) {
                row = r.AddComponent<AwardInMenu>();
                row->active = Color{1, 1, 0, 1};
                row->inactive = Color{0.2f, 0.2f, 0.2f, 1};
            },
            nullptr, false);
        g.Build(
            "name", [&](GameObject& c) { row->name = c.AddComponent<Text>(); }, o);
        g.Build(
            "desc", [&](GameObject& c) { row->description = c.AddComponent<Text>(); }, o);
        g.Build(
            "icon",
            [&](GameObject& c) {
                row->awardIcon = c.AddComponent<Image>();
                // Both fields point at one Image here, so the sprite and the tint are read from
                // the same object.
                row->icon_colour = row->awardIcon;
            },
            o);
        g.Build(
            "lock", [&](GameObject& c) { row->awardIcon_Lock = c.AddComponent<Image>(); }, o);
        return *row;
    }

    SocialManager* social = nullptr;
};

TEST_F(AwardRowTest, RowShowsItsEntryWithTheLockAndTintOfItsState) {
    social->isLocalised = false;
    AwardInMenu& row = Row("Award12");
    row.gameObject().SetActive(true);
    EXPECT_EQ(row.numberOfLevel, 12);
    EXPECT_EQ(row.name->text, "name 12");
    EXPECT_EQ(row.description->text, "desc 12");
    EXPECT_EQ(row.awardIcon->sprite, "img12");
    EXPECT_TRUE(row.awardIcon_Lock->gameObject().activeSelf());
    EXPECT_EQ(row.icon_colour->color, row.inactive);

    // With countOfSteps at 1, a single report is enough to unlock the award.
    social->ReportAchievemnt("a12");
    row.gameObject().SetActive(false);
    row.gameObject().SetActive(true);  // reopening the list refreshes the row
    EXPECT_FALSE(row.awardIcon_Lock->gameObject().activeSelf());
    EXPECT_EQ(row.icon_colour->color, row.active);
}

TEST_F(AwardRowTest, LocalisedRowsTakeTheirTextsAndFontFromTheLanguage) {
    social->isLocalised = true;
    LocalisationManager::CurLang(LocalisationManager::Language::VI);
    AwardInMenu& row = Row("Award3");
    row.gameObject().SetActive(true);
    EXPECT_EQ(row.name->text, LocalisationManager::GetValue("ach_pop1_name"));
    EXPECT_EQ(row.description->text, LocalisationManager::GetValue("ach_pop1_desc"));
    EXPECT_EQ(row.name->font, LocalisationManager::kVietnameseFont);
    LocalisationManager::CurLang(LocalisationManager::Language::EN);
    // The font is chosen on activation, so the row has to be switched off and on to follow the new
    // language.
    row.gameObject().SetActive(false);
    row.gameObject().SetActive(true);
    EXPECT_EQ(row.name->font, LocalisationManager::Font());
}

}  // namespace
}  // namespace wr::test
