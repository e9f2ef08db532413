/*
 * Covers the screens that sell or give away boosters, tales, energy and candies, and the ways in
 * and out of them. Four parameterised suites run their test bodies over tables of cases; the rows
 * hold functions, so dialogs, labels, prices and locks are looked up while a test runs and its
 * fixture exists. Progress holds the player's amounts: a test sets those it depends on, presses a
 * button through the dialog's own method, and reads them back to see what was spent and received.
 * Screens need some running time to come and go, whereas payments are booked within the call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EconomyScreensFixture.h"
#include "platform/ui/Image.h"
#include "screens/GameMenu.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"
#include "services/AdsManager.h"
#include "support/StandInLevels.h"

namespace wr {
namespace {

using test::EconomyScreensTest;

/// One thing for sale: the dialog that sells it, its pay button's value and price label, its
/// price and the count it raises.
struct Sale {
    const char* name;
    std::function<OfferMenu&(EconomyScreensTest&)> dialog;
    // Passed to BT_Buy, and the only thing that tells the two packs of the booster dialog apart.
    const char* value;
    std::function<Text*(OfferMenu&)> priceLabel;
    // Read from the manager at run time, so the tests follow a changed price.
    std::function<int(const GameManager&)> price;
    /// Alarmy boosters, tale 3's flag or the energy points.
    std::function<int()> item;
    // The count after one purchase, starting from the amounts Open sets: 0 boosters become 3 or
    // 10, and 2 energy points become 5.
    int itemAfter;
};

// The casts in the label functions hold because each is called only with the dialog from its own
// row. A new row must keep the two in step.
const Sale kSales[] = {
    {"Pack1", [](EconomyScreensTest& t) -> OfferMenu& { return t.boosters(); }, "alarmy_buy_1",
     [](OfferMenu& m) { return static_cast<BoostersMenu&>(m).Bt1_text; },
     [](const GameManager& gm) { return gm.price_countOfBoosters_Pack1; },
     [] { return Progress::Alarmy(); }, 3},
    {"Pack2", [](EconomyScreensTest& t) -> OfferMenu& { return t.boosters(); }, "alarmy_buy_2",
     [](OfferMenu& m) { return static_cast<BoostersMenu&>(m).Bt2_text; },
     [](const GameManager& gm) { return gm.price_countOfBoosters_Pack2; },
     [] { return Progress::Alarmy(); }, 10},
    {"Tale3", [](EconomyScreensTest& t) -> OfferMenu& { return t.unlock(3); }, "tale_buy",
     [](OfferMenu& m) { return static_cast<UnlockTaleMenu&>(m).Bt1_text; },
     [](const GameManager& gm) { return gm.priceOfUnlockStage; },
     [] { return Progress::GetTale(3) ? 1 : 0; }, 1},
    {"Energy", [](EconomyScreensTest& t) -> OfferMenu& { return t.energy(); }, "energy_buy",
     [](OfferMenu& m) { return static_cast<EnergyMenu&>(m).Bt1_text; },
     [](const GameManager& gm) { return gm.priceOfEnergy; }, [] { return Progress::Energy(); }, 5},
};

class Purchase : public EconomyScreensTest, public ::testing::WithParamInterface<Sale> {
  protected:
    /// The dialog up with `coins` candies, no boosters and 2 energy points.
    OfferMenu& Open(int coins) {
        // The amounts are in place before Show, and a frame runs after it, so the price label is
        // up to date when a test reads it.
        Progress::SetCoins(coins);
        Progress::SetAlarmy(0);
        // Below the cap of 5, because the energy screen switches its buttons off when the energy
        // is full.
        Progress::SetEnergy(2);
        OfferMenu& dialog = GetParam().dialog(*this);
        dialog.Show();
        game.Frames(1);
        return dialog;
    }
    int Price() { return GetParam().price(manager()); }
};

TEST_P(Purchase, OneCandyShortTheLabelIsRedAndPayingOpensTheShop) {
    const Sale& sale = GetParam();
    // One candy below the price is the nearest amount that must still be refused.
    OfferMenu& dialog = Open(Price() - 1);
    const int before = sale.item();
    EXPECT_EQ(sale.priceLabel(dialog)->color, OfferMenu::kPriceShort);
    EXPECT_EQ(sale.priceLabel(dialog)->text, std::to_string(Price()));
    dialog.CallOperation("BT_Buy", OperationArg::String(sale.value));
    game.RunFor(0.5);
    EXPECT_TRUE(shop().onScene);
    EXPECT_EQ(Progress::Coins(), Price() - 1);
    EXPECT_EQ(sale.item(), before);
    // The dialog stays up underneath the shop, and animator state 0 shows that it has not begun to
    // close.
    EXPECT_TRUE(dialog.onScene);
    EXPECT_EQ(dialog.ani->GetInteger("state"), 0);

    shop().BT_Close();
    game.RunFor(0.5);
    EXPECT_FALSE(shop().onScene);
    EXPECT_TRUE(dialog.onScene) << "closing the shop returns to the dialog unchanged";
    EXPECT_EQ(dialog.ani->GetInteger("state"), 0);
}

TEST_P(Purchase, TheExactPriceBuysAndLeavesNoCandies) {
    const Sale& sale = GetParam();
    // Exactly the price, which must count as enough: a strict comparison would colour the label
    // red here.
    OfferMenu& dialog = Open(Price());
    EXPECT_EQ(sale.priceLabel(dialog)->color, OfferMenu::kPriceCovered);
    dialog.CallOperation("BT_Buy", OperationArg::String(sale.value));
    // No frame runs between the call and these checks, so candies and goods must change hands
    // inside it. Only the dialog's departure takes time, hence the later check of onScene.
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_EQ(sale.item(), sale.itemAfter);
    EXPECT_EQ(dialog.ani->GetInteger("state"), 1) << "the dialog closes";
    EXPECT_FALSE(shop().onScene);
    game.RunFor(0.5);
    EXPECT_FALSE(dialog.onScene);
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EconomyScreens, Purchase, ::testing::ValuesIn(kSales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyScreensTest, TheEnergyRefillSaysFullEnergyWithTheEnergyIcon) {
    Progress::SetEnergy(1);
    Progress::SetCoins(manager().priceOfEnergy);
    // Type 0 is the refill offer; type 1 is the screen shown when the energy has run out.
    energy().typeOfMenu = 0;
    energy().Show();
    energy().BT_Buy("energy_buy");
    EXPECT_TRUE(added().onScene);
    EXPECT_EQ(added().typeOfMenu, AddItemsMenu::Type::Energy);
    EXPECT_EQ(added().textIcon->GetComponent<Text>()->text, "Full Energy");
    EXPECT_TRUE(added().energyIcon->activeSelf());
    EXPECT_FALSE(added().candiesIcon->activeSelf());
    EXPECT_EQ(Progress::Time(), "") << "no period runs at the cap";
}

TEST_F(EconomyScreensTest, TheItemsAddedScreenSwapsItsIcons) {
    added().ShowFullEnergy();
    EXPECT_TRUE(added().energyIcon->activeSelf());
    EXPECT_FALSE(added().candiesIcon->activeSelf());
    // Showing the other kind on the same screen proves that each call also switches off the icon
    // it does not use.
    added().ShowCandies();
    EXPECT_FALSE(added().energyIcon->activeSelf());
    EXPECT_TRUE(added().candiesIcon->activeSelf());
    EXPECT_EQ(added().textIcon->GetComponent<Text>()->text,
              "+" + std::to_string(manager().packOfFreeCoins));
}

/// A screen's free button and its label, with the lock behind it.
struct FreeOffer {
    const char* name;
    std::function<OfferMenu&(EconomyScreensTest&)> dialog;
    std::function<Text*(OfferMenu&)> label;
    // The timer that keeps the free button closed until its period has passed.
    std::function<GiftTimer*()> lock;
};

// Boosters, tales and the shop share the candy timer, so locking one locks the free button on all
// three. Energy has a timer of its own.
const FreeOffer kFreeOffers[] = {
    {"Boosters", [](EconomyScreensTest& t) -> OfferMenu& { return t.boosters(); },
     [](OfferMenu& m) { return static_cast<BoostersMenu&>(m).Bt3_text; },
     [] { return static_cast<GiftTimer*>(TimerCoins::instance); }},
    {"UnlockTale", [](EconomyScreensTest& t) -> OfferMenu& { return t.unlock(2); },
     [](OfferMenu& m) { return static_cast<UnlockTaleMenu&>(m).Bt2_text; },
     [] { return static_cast<GiftTimer*>(TimerCoins::instance); }},
    {"Shop", [](EconomyScreensTest& t) -> OfferMenu& { return t.shop(); },
     [](OfferMenu& m) { return static_cast<ShopMenu&>(m).Bt4_text; },
     [] { return static_cast<GiftTimer*>(TimerCoins::instance); }},
    {"Energy", [](EconomyScreensTest& t) -> OfferMenu& { return t.energy(); },
     [](OfferMenu& m) { return static_cast<EnergyMenu&>(m).Bt2_text; },
     [] { return static_cast<GiftTimer*>(TimerVideo::instance); }},
};

class FreeButton : public EconomyScreensTest, public ::testing::WithParamInterface<FreeOffer> {};

TEST_P(FreeButton, CountsDownWhileLockedAndReadsFreeWithinAFrameOfTheEnd) {
    const FreeOffer& offer = GetParam();
    // At full energy the energy screen disables the free button whatever its lock says, which
    // would spoil the last check.
    Progress::SetEnergy(2);
    GiftTimer* lock = offer.lock();
    ASSERT_TRUE(lock);
    // The period starts at kNoon, from which the moments below are counted.
    lock->SetTimer();
    OfferMenu& dialog = offer.dialog(*this);
    dialog.Show();
    // The two timers have periods of their own, both given in minutes.
    const auto period = std::chrono::minutes(lock == TimerCoins::instance ? manager().timeAdsCoins
                                                                          : manager().timeAdsVideo);
    // With 61 seconds left the label must read 01:01, which checks the split into minutes and
    // seconds as well as the leading zeros.
    At(kNoon + period - std::chrono::seconds(61));
    Text* label = offer.label(dialog);
    // Only the last five characters are compared, so words may stand before the time. On a shorter
    // label the subtraction would wrap round and substr would throw.
    EXPECT_EQ(label->text.substr(label->text.size() - 5), "01:01");
    EXPECT_FALSE(Interactable(dialog.freeCoins));

    // At the exact end of the period the lock already counts as over.
    At(kNoon + period);
    EXPECT_EQ(label->text, "Free");
    EXPECT_TRUE(Interactable(dialog.freeCoins));
}

INSTANTIATE_TEST_SUITE_P(EconomyScreens, FreeButton, ::testing::ValuesIn(kFreeOffers),
                         [](const auto& info) { return std::string(info.param.name); });

/// A rewarded video's gift, as the ad controller fires it when the reward is earned.
struct Gift {
    // Serves as the gift asked of ShowRewardedVideo and as the test's name, so it cannot be
    // reworded freely.
    const char* name;
    std::function<int()> amount;
    // The amount after the gift, counted from the 10 candies and 1 energy point the test starts
    // with.
    int amountAfter;
    std::function<GiftTimer*()> lock;
    AddItemsMenu::Type shown;
    const char* label;
};

class RewardedGift : public EconomyScreensTest, public ::testing::WithParamInterface<Gift> {};

TEST_P(RewardedGift, GrantsStartsItsLockAndSaysWhatWasAdded) {
    const Gift& gift = GetParam();
    Progress::SetCoins(10);
    Progress::SetEnergy(1);
    AdsManager& ads = *AdsManager::instance;
    ads.ShowRewardedVideo(gift.name);
    // ShowRewardedVideo only records which gift is wanted; the reward is paid out here, in a call
    // the test makes itself in place of the ad controller.
    ads.GetGift();
    EXPECT_EQ(gift.amount(), gift.amountAfter);
    EXPECT_TRUE(gift.lock()->isEnable);
    EXPECT_TRUE(added().onScene);
    EXPECT_EQ(added().typeOfMenu, gift.shown);
    EXPECT_EQ(added().textIcon->GetComponent<Text>()->text, gift.label);
}

// Candies are added, 10 + 15 = 25, which matches the "+15" label. Energy is filled up instead,
// from 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    EconomyScreens, RewardedGift,
    ::testing::Values(Gift{"coins", [] { return Progress::Coins(); }, 25,
                           [] { return static_cast<GiftTimer*>(TimerCoins::instance); },
                           AddItemsMenu::Type::Candies, "+15"},
                      Gift{"energy", [] { return Progress::Energy(); }, 5,
                           [] { return static_cast<GiftTimer*>(TimerVideo::instance); },
                           AddItemsMenu::Type::Energy, "Full Energy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyScreensTest, TheFreeButtonsAskForTheirRewardedVideos) {
    AdsManager& ads = *AdsManager::instance;
    boosters().Show();
    boosters().BT_Buy("pack_free");
    // The wanted gift is recorded by the request alone, even with no video to play.
    EXPECT_EQ(ads.currentGift, "coins");
    energy().Show();
    energy().BT_Buy("energy_free");
    EXPECT_EQ(ads.currentGift, "energy");
    EXPECT_EQ(Progress::Coins(), 0) << "no video is ready: nothing is granted";
}

/// What the energy screen shows for its type and the energy.
struct EnergyLook {
    const char* name;
    int type;
    int energy;
    const char* header;
    const char* description;
    // Covers the paid and the free button, which are on or off together in each case.
    bool buttons;
    // The alpha of the picture on the paid offer, dimmed when there is nothing to buy.
    float pictureAlpha;
};

class EnergyScreen : public EconomyScreensTest, public ::testing::WithParamInterface<EnergyLook> {};

TEST_P(EnergyScreen, FillsInItsTextsAndButtons) {
    const EnergyLook c = GetParam();
    Progress::SetEnergy(c.energy);
    energy().typeOfMenu = c.type;
    energy().Show();
    game.Frames(1);
    EXPECT_EQ(energy().Header_text->text, c.header);
    EXPECT_EQ(energy().Description_text->text, c.description);
    // Not in the table, because this line reads the same in each case.
    EXPECT_EQ(energy().Description2_text->text, "Every 30 minutes you get +1 energy point.");
    EXPECT_EQ(Interactable(energy().paidCoins), c.buttons);
    EXPECT_EQ(Interactable(energy().freeCoins), c.buttons);
    EXPECT_FLOAT_EQ(energy().paidCoinsImage->GetComponent<Image>()->color.a, c.pictureAlpha);
}

// Full and Below differ only in their energy, 5 against 3, and that alone changes the description,
// the buttons and the picture.
INSTANTIATE_TEST_SUITE_P(
    EconomyScreens, EnergyScreen,
    ::testing::Values(EnergyLook{"Full", 0, 5, "Energy", "Looks like you have enough energy!",
                                 false, EnergyMenu::kDimmedAlpha},
                      EnergyLook{"Below", 0, 3, "Energy", "Do you want to refill your energy?",
                                 true, 1},
                      EnergyLook{"OutOfEnergy", 1, 0, "Out of energy",
                                 "Do you want to refill your energy?", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyScreensTest, TheStatusBarsEnergyButtonOpensTheEnergyScreen) {
    // Set to 1 first, so that the 0 at the end proves the button chooses the type itself.
    energy().typeOfMenu = 1;
    menus().HUDMenu->Show();
    // The bar gets time to come in before its button is tapped.
    game.RunFor(0.5);
    ASSERT_TRUE(game.Tap("Canvas/HUDMenu/AddEnergy"));
    game.RunFor(0.5);
    EXPECT_TRUE(energy().onScene);
    EXPECT_EQ(energy().typeOfMenu, 0);
}

TEST_F(EconomyScreensTest, PayingForATaleTurnsItsPageOpen) {
    // Tale 3's levels are still to come: stand-ins make it a tale a player can buy.
    test::StandInMissingLevels(game.game.runtime.scenes(), 3);
    StageMenu& tales = Screen<StageMenu>(&MenuManager::stageMenu);
    tales.Show();
    game.RunFor(0.5);
    // Tales count from 1 and the list from 0, so tale 3 is stages[2]. The reference is kept to
    // watch the same page through the purchase.
    const Stage& page = *tales.stages[2]->GetComponent<Stage>();
    EXPECT_TRUE(page.locker->activeSelf());
    EXPECT_EQ(page.unlockPrice->text, std::to_string(manager().priceOfUnlockStage));
    tales.BT_UnlockTale(3);
    game.RunFor(0.5);
    ASSERT_TRUE(unlock(3).onScene);
    // The candies arrive after the dialog has opened, so BT_Buy must look at the amount when
    // paying, not at the one the dialog opened with.
    Progress::SetCoins(manager().priceOfUnlockStage);
    unlock(3).BT_Buy("tale_buy");
    // The page is not reopened and no frame runs, so the purchase itself has to refresh the page
    // underneath.
    EXPECT_FALSE(page.locker->activeSelf());
    EXPECT_FALSE(page.buttonShop->activeSelf());
    EXPECT_FALSE(page.plateStars->activeSelf());
}

TEST_F(EconomyScreensTest, ClosingTheOutOfEnergyScreenAtNoEnergyLeavesTheLevel) {
    Play(1, 1);
    // With no energy the level cannot go on, so closing the screen without a refill leads back to
    // the tale's level list.
    Progress::SetEnergy(0);
    energy().typeOfMenu = 1;
    energy().Show();
    energy().BT_Close();
    // Leaves time for the dialog to close and for the level list to come up.
    game.RunFor(1.2);
    EXPECT_FALSE(manager().inLevel);
    EXPECT_TRUE(menus().levels1Menu->onScene);
    EXPECT_FALSE(energy().onScene);
}

TEST_F(EconomyScreensTest, TheAlarmyControlWithNoBoosterLeftOpensTheBoosterDialog) {
    Play(1, 2);
    Progress::SetAlarmy(0);
    auto& hud = Screen<GameMenu>(&MenuManager::gameMenu);
    hud.BT_Alarmy();
    EXPECT_TRUE(boosters().onScene);
    EXPECT_FALSE(Universe::instance->canTap);
    EXPECT_FALSE(Universe::instance->isAlarmy) << "no free skip";
    // canTap changes within the call, but the time scale is read only after a frame.
    game.Frames(1);
    EXPECT_EQ(game.game.runtime.time().timeScale, 0);

    boosters().BT_Close();
    // Tapping and game time are checked once the dialog has gone, and both must be back to normal.
    game.RunFor(0.5);
    EXPECT_FALSE(boosters().onScene);
    EXPECT_TRUE(Universe::instance->canTap);
    EXPECT_EQ(game.game.runtime.time().timeScale, 1);

    // With a booster in hand the same control spends it, 1 - 1 = 0, and starts the effect.
    Progress::SetAlarmy(1);
    hud.BT_Alarmy();
    EXPECT_TRUE(Universe::instance->isAlarmy);
    EXPECT_EQ(Progress::Alarmy(), 0);
}

}  // namespace
}  // namespace wr
