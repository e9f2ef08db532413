/*
 * Builds the reward screens from their prefabs and lets their own animations run, so an unwired
 * prefab field or a missing animation event fails a test just as wrong code does. The win screen
 * tests create the screen, switch its root off, set the star count and call Show, then run game
 * time and read the stars, candies and texts. The star count and the coin balance have to be in
 * place before Show, which starts from them. The award popup and the awards list are checked in
 * the same way through their texts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/AwardGUI.h"
#include "screens/AwardInMenu.h"
#include "screens/AwardsMenu.h"
#include "screens/Coin.h"
#include "screens/CoinsAnimation.h"
#include "screens/RewardsFixture.h"
#include "screens/WinMenu.h"
#include "services/SocialManager.h"

namespace wr::test {
namespace {

class RewardPrefabsTest : public ::testing::Test {
  protected:
    // A missing prefab fails the test but still returns null, as ASSERT cannot be used in a
    // function that returns a value; callers check the pointer before using it.
    GameObject* Make(const std::string& prefab) {
        GameObject* o = g.game.runtime.Instantiate(prefab);
        EXPECT_NE(o, nullptr) << prefab;
        return o;
    }
    RewardsGame g;
};

TEST_F(RewardPrefabsTest, TheWinScreenLightsItsStarsAndFliesItsCandiesFromItsAnimation) {
    g.Manager(2, 5);
    GameObject* root = Make("screens/WinMenu");
    ASSERT_NE(root, nullptr);
    WinMenu* menu = root->GetComponent<WinMenu>();
    ASSERT_NE(menu, nullptr);
    // The cast to a plain pointer lets fields of different types share one list and one check.
    for (const void* field :
         {static_cast<const void*>(menu->ani), static_cast<const void*>(menu->star1),
          static_cast<const void*>(menu->star2), static_cast<const void*>(menu->star3),
          static_cast<const void*>(menu->starPosition1),
          static_cast<const void*>(menu->completeText),
          static_cast<const void*>(menu->coinAnimation),
          static_cast<const void*>(menu->oneMoreStar)})
        EXPECT_NE(field, nullptr);
    ASSERT_NE(menu->coinAnimation, nullptr);
    EXPECT_EQ(menu->coinAnimation->coins.size(), 10u);
    root->SetActive(false);  // as the menu system leaves every screen

    menu->countOfStars = 2;
    menu->Show();
    g.RunFor(0.3);
    EXPECT_EQ(menu->star1->GetInteger("state"), 0) << "the stars light one after another";
    // 1.5 s after Show both earned stars are lit; the third stays at 0 because countOfStars is 2.
    g.RunFor(1.2);
    EXPECT_EQ(menu->star1->GetInteger("state"), 1);
    EXPECT_EQ(menu->star2->GetInteger("state"), 1);
    EXPECT_EQ(menu->star3->GetInteger("state"), 0);
    EXPECT_EQ(menu->fxs.size(), 2u) << "a burst at each lit star";
    g.RunFor(1.5);
    EXPECT_EQ(g.LevelSounds(), std::vector<std::string>{}) << "short clip over by now";
    GameObject* candy = menu->coinAnimation->coins[0];
    g.RunFor(1.5);
    EXPECT_NEAR(candy->WorldPosition().x, menu->coinAnimation->moveToObject->WorldPosition().x,
                1e-3)
        << "six candies flew to the counter";
    // Two stars send six of the ten candies, indexes 0 to 5, so index 6 stays switched off.
    EXPECT_FALSE(menu->coinAnimation->coins[6]->activeSelf());

    // State 1 starts the closing animation. Hiding is left to its event, so the root goes inactive
    // only after frames have run.
    menu->ani->SetInteger("state", 1);
    g.RunFor(0.5);
    EXPECT_FALSE(root->activeSelf()) << "the closing animation ends in A_Hide";
    EXPECT_FLOAT_EQ(g.game.runtime.timeScale(), 1);
}

TEST_F(RewardPrefabsTest, TheWinScreensCandiesCountUpOnItsCounterAsTheyLand) {
    g.Manager(2, 5);
    GameObject* root = Make("screens/WinMenu");
    ASSERT_NE(root, nullptr);
    WinMenu* menu = root->GetComponent<WinMenu>();
    ASSERT_TRUE(menu->awardText && menu->candyCount);
    root->SetActive(false);
    Progress::SetCoins(40);

    menu->countOfStars = 3;
    menu->Show();
    const int award = menu->award();
    ASSERT_GT(award, 0);
    EXPECT_EQ(menu->awardText->text, "+" + std::to_string(award)) << "beside the candy icon";
    EXPECT_TRUE(menu->awardText->gameObject().activeInHierarchy());
    EXPECT_EQ(menu->candyCount->text, "40") << "the balance before the award";
    EXPECT_TRUE(menu->candyCount->gameObject().activeInHierarchy());

    // Stepping one frame at a time records each new value the counter takes. The list begins with
    // 40, so n landings leave n + 1 entries: three candies would give 40, two values between and
    // 40 + award.
    std::vector<int> shown{40};
    for (int frame = 0; frame < 240; ++frame) {
        g.Frames(1);
        const int now = std::stoi(menu->candyCount->text);
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown.back(), 40 + award);
    EXPECT_EQ(shown.size(), static_cast<size_t>(menu->coinAnimation->flying()) + 1)
        << "one step for each candy that lands";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    // A result that earns nothing more: no "+0", the counter shows the balance at once.
    menu->ani->SetInteger("state", 1);
    g.RunFor(0.5);
    // The same stars a second time: the first Show has already paid for them, so the balance must
    // stay at 40 + award.
    menu->Show();
    EXPECT_EQ(menu->award(), 0);
    EXPECT_FALSE(menu->awardText->gameObject().activeSelf());
    EXPECT_FALSE(root->FindPath("Panel/Award/Icon")->activeInHierarchy()) << "nor its icon";
    EXPECT_EQ(menu->candyCount->text, std::to_string(40 + award));
}

TEST_F(RewardPrefabsTest, TheWinScreensBackdropCoversTheScreenFromItsFirstFrame) {
    g.Manager(2, 5);
    GameObject* root = Make("screens/WinMenu");
    ASSERT_NE(root, nullptr);
    WinMenu* menu = root->GetComponent<WinMenu>();
    root->SetActive(false);
    menu->countOfStars = 1;
    menu->Show();
    GameObject* panel = root->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    bool popped = false;
    // The backdrop belongs to the root and the pop-in to the panel below it. Scaling the root
    // would pull the backdrop off the screen edges, so its scale is checked on each of the 30
    // frames, while the panel has to dip below 1 at least once and be back at 1 at the end.
    for (int frame = 0; frame < 30; ++frame) {
        g.Frames(1);
        EXPECT_EQ(root->local.scale, (Vec2{1, 1})) << "frame " << frame << ": the backdrop";
        popped |= panel->local.scale.x < 1;
    }
    EXPECT_TRUE(popped) << "the content pops in";
    EXPECT_EQ(panel->local.scale, (Vec2{1, 1}));
}

TEST_F(RewardPrefabsTest, TheAwardPopupHidesItselfAfterAWhile) {
    GameObject* root = Make("screens/AwardGUI");
    ASSERT_NE(root, nullptr);
    AwardGUI* gui = root->GetComponent<AwardGUI>();
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->ani, nullptr);
    ASSERT_NE(gui->awardDescription, nullptr);
    gui->ShowAward("New award!", "first", "ui/icon_alarmy");
    // The second award waits in the queue: at 1 s the first is still up, at 5 s it has hidden and
    // made room.
    gui->ShowAward("New award!", "second", "ui/icon_star");
    g.RunFor(1);
    EXPECT_EQ(gui->awardDescription->text, "first");
    g.RunFor(4);
    EXPECT_EQ(gui->awardDescription->text, "second") << "the queue moved on once it hid";
}

TEST_F(RewardPrefabsTest, TheAwardsListHasOneNumberedRowPerAchievement) {
    SocialManager* social = nullptr;
    // The list takes its rows from this manager's achievements, so the manager has to exist before
    // the list opens.
    g.Build("SocialManager", [&](GameObject& o) { social = o.AddComponent<SocialManager>(); });
    GameObject* root = Make("screens/AwardsMenu");
    ASSERT_NE(root, nullptr);
    root->SetActive(false);
    auto* list = root->GetComponent<AwardsMenu>();
    ASSERT_NE(list, nullptr);
    list->Show();
    std::vector<int> numbers;
    for (AwardInMenu* row : g.game.runtime.FindObjectsOfType<AwardInMenu>()) {
        numbers.push_back(row->numberOfLevel);
        ASSERT_NE(row->name, nullptr);
        EXPECT_FALSE(row->name->text.empty()) << "filled when the list opened";
    }
    ASSERT_EQ(numbers.size(), social->achievements.size());
    // Comparing with the position checks the order too: three rows must read 1, 2, 3, with no gap
    // or duplicate.
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i + 1));
}

}  // namespace
}  // namespace wr::test
