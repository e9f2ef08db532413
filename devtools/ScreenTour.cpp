#include "devtools/ScreenTour.h"

#include <ostream>
#include <string>
#include <vector>

#include "devtools/GameDriver.h"
#include "devtools/Replay.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "flow/TaleContent.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "progress/Progress.h"
#include "screens/AwardGUI.h"
#include "screens/CreditsMenu.h"
#include "screens/FinaleMenu.h"
#include "screens/HouseInterstitialMenu.h"
#include "screens/HouseRewardedMenu.h"
#include "screens/SelectionFlow.h"
#include "screens/StageMenu.h"
#include "screens/WinMenu.h"
#include "services/AdsManager.h"
#include "services/CrossPromoManager.h"
#include "services/CrossPromo_BootUp.h"
#include "services/CrossPromo_Icon.h"

namespace wr {

namespace {

GameDriverOptions DriverOptions(const ScreenTourOptions& tour) {
    GameDriverOptions options;
    options.width = tour.width;
    options.height = tour.height;
    // The ads' screens are shown by hand, and no ad comes between the others.
    options.houseAds = false;
    return options;
}

/// The road of the tour, one step after another on one game.
class Tour {
  public:
    Tour(const ScreenTourOptions& options, std::ostream& out)
        : game_(DriverOptions(options)),
          dir_(options.outputDir),
          suffix_(options.language.empty() ? "" : "_" + options.language),
          language_(options.language),
          out_(out) {}

    int Run() {
        std::error_code error;
        std::filesystem::create_directories(dir_, error);
        if (error || !std::filesystem::is_directory(dir_)) {
            out_ << "FAILED: cannot make the folder " << dir_.string() << ": "
                 << (error ? error.message() : "something else is in its place") << "\n";
            return 1;
        }
        if (!game_.Start()) {
            out_ << "FAILED to start the game\n";
            return 1;
        }
        // Stored before the main scene loads: its localisation manager reads it at creation.
        if (!language_.empty()) game_.runtime().store().SetString("lang", language_);
        StartUp();
        TaleScreen();
        StoryCartoons();
        LevelLists();
        Cartoon();
        Level();
        Notification();
        Wins();
        Menus();
        Settings();
        Economy();
        HouseAds();
        Promotions();
        Finale();
        return ok_ ? 0 : 1;
    }

  private:
    MenuManager& menus() { return *MenuManager::instance; }
    GameManager& manager() { return *GameManager::instance; }
    StageMenu& tales() { return *dynamic_cast<StageMenu*>(menus().stageMenu); }
    WinMenu& win() { return *dynamic_cast<WinMenu*>(menus().winMenu); }
    bool CurtainOpen() { return !menus().shutter->gameObject().activeSelf(); }
    /// The award pop-up's plate is up.
    bool AwardShowing() {
        const AwardGUI* gui =
            menus().awardGUI ? menus().awardGUI->GetComponent<AwardGUI>() : nullptr;
        return gui && gui->isShowing();
    }

    void Shot(const char* name) {
        const std::filesystem::path file = dir_ / (std::string(name) + suffix_ + ".png");
        const bool saved = game_.Screenshot(file);
        out_ << (saved ? "wrote " : "FAILED ") << file.string() << "\n";
        ok_ &= saved;
    }
    /// Taps `path`; false (reported) when the tap would not reach it.
    bool Press(const std::string& path) {
        if (game_.Tap(path)) return true;
        out_ << "could not tap " << path << "\n";
        ok_ = false;
        return false;
    }
    /// Taps `path` and waits for the curtain it closes to open again.
    void Through(const std::string& path) {
        if (!Press(path)) return;
        game_.RunUntil([&] { return !CurtainOpen(); }, 2);
        game_.RunUntil([&] { return CurtainOpen(); }, 5);
    }
    /// Runs until the level that is loading takes taps with the curtain open.
    void UntilPlaying() {
        game_.RunUntil(
            [&] { return Universe::instance && Universe::instance->canTap && CurtainOpen(); }, 5);
        game_.RunFor(0.6);
    }

    void StartUp() {
        game_.RunFor(0.4);
        Shot("preloader");
        game_.RunUntil(
            [&] {
                return !game_.runtime().scenes().GetSceneByName("Preloader") &&
                       MenuManager::instance && menus().mainMenu->onScene && CurtainOpen();
            },
            5);
        game_.RunFor(0.5);
        Shot("main_menu");
        game_.PressBack();
        game_.RunFor(0.6);
        Shot("quit_dialog");
        game_.PressBack();
        game_.RunFor(0.6);
        menus().resetMenu->Show();
        game_.RunFor(0.6);
        Shot("reset_dialog");
        menus().resetMenu->Hide();
    }

    void TaleScreen() {
        Through("Canvas/MainMenu/PlayButton");
        game_.Tap("Canvas/stageMenu/RightArrow");
        game_.RunFor(1.2);
        // Tale 2 waits for its stars, or for candies.
        Shot("tales_tale2_locked");
        for (int page = 2; page <= 4; ++page) {
            game_.Tap("Canvas/stageMenu/RightArrow");
            game_.RunFor(1.2);
        }
        // The last tale waits for its stars, or for candies.
        Shot("tales_tale5_locked");
        for (int page = 4; page >= 1; --page) {
            game_.Tap("Canvas/stageMenu/LeftArrow");
            game_.RunFor(1.2);
        }
    }

    void LevelLists() {
        // Level 1 with one star only: winning it with three later pays the difference.
        const int stars[][3] = {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}};
        for (int level = 1; level <= 6; ++level) {
            const int* s = stars[level - 1];
            Progress::SaveLevel(1, level, 1, {s[0], s[1], s[2]}, 0, 0);
        }
        Progress::SaveLevel(1, 7, 1, {0, 0, 0}, 0, 0);
        Through("Canvas/stageMenu/Strip/Tale1");
        Shot("levels_tale1_stars");
        Through("Canvas/levels1Menu/BackButton");
    }

    void Cartoon() {
        Through("Canvas/stageMenu/Strip/Tale1");
        Through("Canvas/levels1Menu/StoryButton");
        game_.RunFor(2.0);  // two seconds into the story: the first caption half typed
        Shot("cartoon_caption");
        Through("Canvas/cartoonMenu/SkipButton");
        UntilPlaying();
    }

    void Level() {
        Shot("level_hud");
        game_.Tap("Canvas/gameMenu/PauseButton");
        game_.RunFor(0.6);
        Shot("pause");
        game_.Tap("Canvas/pauseMenu/PlayButton");
        game_.RunFor(0.6);
        menus().skipLevelMenu->Show();
        game_.RunFor(0.6);
        Shot("skip_dialog");
        game_.Tap("Canvas/skipLevelMenu/CancelButton");
        game_.RunFor(0.6);
    }

    /// The reminders' announcement over the level, then its OK.
    void Notification() {
        menus().notificationMenu->Show();
        game_.RunFor(0.6);
        Shot("notification");
        game_.Tap("Canvas/notificationMenu/OkButton");
        game_.RunFor(0.6);
    }

    void Wins() {
        // Level 1 won with its solution: three stars, candies flying.
        game_.PlayTaps(Replay::Load(game_.runtime().resources().assetsDir() /
                                    "levels/solutions/Level_1_1.json")
                           .taps);
        game_.RunUntil([&] { return win().onScene; }, 20);
        game_.RunFor(2.2);  // the stars lit, the candies flying to the counter
        Shot("win_three_stars");
        game_.RunFor(4);

        // Level 8 (no first-level exception to the offer) ended by the Alarmy: the zoom.
        Through("Canvas/winMenu/Buttons/LevelsButton");
        Progress::SaveLevel(1, 8, 1, {0, 0, 0}, 0, 0);
        menus().levels1Menu->Hide();
        menus().levels1Menu->Show();
        game_.RunFor(0.6);
        Through("Canvas/levels1Menu/Strip/Page1/8");
        UntilPlaying();
        game_.Tap("Canvas/gameMenu/AlarmyButton");
        game_.RunFor(1.6);
        Shot("alarmy_zoom");
        game_.RunUntil([&] { return win().onScene; }, 8);
        // Level 8 reached earns an award: its pop-up drops in over the win screen.
        game_.RunUntil([&] { return AwardShowing(); }, 6);
        game_.RunFor(0.6);
        Shot("award_popup");

        // One star, with the offer as it shows when a rewarded video is ready.
        game_.RunUntil([&] { return !AwardShowing(); }, 10);
        win().countOfStars = 1;
        win().Show();
        game_.RunFor(2.2);
        if (win().oneMoreStar) win().oneMoreStar->SetActive(true);
        game_.Frames(1);
        Shot("win_one_star_offer");
        Through("Canvas/winMenu/Buttons/LevelsButton");
    }

    /// The house ads' screens, played by hand (the tour's game has no ad SDK): the card once
    /// its close button is up, the video halfway through its countdown.
    void HouseAds() {
        GameObject* card = game_.Find("Canvas/houseInterstitialMenu");
        GameObject* video = game_.Find("Canvas/houseRewardedMenu");
        if (!card || !video) {
            out_ << "FAILED: no house-ads screens\n";
            ok_ = false;
            return;
        }
        card->GetComponent<HouseInterstitialMenu>()->Play();
        game_.RunFor(HouseInterstitialMenu::kClosableAfter + 0.2);
        Shot("ad_interstitial");
        card->GetComponent<HouseInterstitialMenu>()->BT_Close();
        video->GetComponent<HouseRewardedMenu>()->Play();
        game_.RunFor(HouseRewardedMenu::kLength / 2);
        Shot("ad_rewarded");
        video->GetComponent<HouseRewardedMenu>()->BT_Close();
    }

    /// The cross-promotion's widgets, given by hand the pictures a promotion document would
    /// name (the tour's game fetches nothing): the icon on the main menu, the start-up picture
    /// over it, the banner on the win screen of a level past the first ones, the window.
    void Promotions() {
        GameObject* iconObject = game_.Find("Canvas/MainMenu/crossPromoIcon");
        GameObject* bootUpObject = game_.Find("Canvas/crossPromoBootUp");
        GameObject* windowObject = game_.Find("Canvas/crossPromoWindow");
        if (!iconObject || !bootUpObject || !windowObject) {
            out_ << "FAILED: no cross-promotion widgets\n";
            ok_ = false;
            return;
        }
        menus().rateMenu->Hide();
        game_.RunFor(0.6);
        auto* icon = iconObject->GetComponent<CrossPromo_Icon>();
        icon->isEnable = "1";
        icon->nativeAdIsLoaded = true;
        icon->gameIcon->sprite = "promo/moonhop_icon";
        icon->outlineColor->color = icon->buttonColor->color = {0x7b / 255.0f, 0x5c / 255.0f, 1, 1};
        game_.Frames(2);
        Shot("promo_icon");
        auto* bootUp = bootUpObject->GetComponent<CrossPromo_BootUp>();
        bootUp->icon->sprite = "promo/bubble_bakery_landscape";
        bootUp->nativeAdIsLoaded = true;
        game_.Frames(2);
        Shot("promo_bootup");
        bootUp->BT_Close();
        // The banner stays away from the first levels of tale 1; the economy's level was 1-2.
        manager().currentStage = 1;
        manager().currentLevel = 8;
        win().countOfStars = 2;
        win().Show();
        game_.RunFor(3);
        Shot("promo_banner");
        win().Hide();
        game_.RunFor(0.6);
        auto* window = windowObject->GetComponent<CrossPromoManager>();
        window->Show();
        game_.RunFor(1.6);
        Shot("promo_window");
        window->BT_Close();
        game_.RunFor(0.6);
    }

    /// The story cartoons of tales 2 to 5, each caught with a caption of its fourth shot on
    /// screen, from the tale screen and back to it. Their tales have no levels yet, so the tour
    /// starts each as the tale screen does and, rather than going on to a first level that is
    /// not there, returns behind the curtain as a level list's back button does.
    void StoryCartoons() {
        struct Story {
            int tale;
            const char* shot;
            double seconds;  // into the story, by its director's clock
        };
        for (const Story& story : {Story{2, "cartoon_2", 19.3}, Story{3, "cartoon_3", 19.6},
                                   Story{4, "cartoon_4", 19.5}, Story{5, "cartoon_5", 18.3}}) {
            manager().currentStage = story.tale;
            tales().BT_Cartoon();
            const std::string scene = GameManager::CartoonSceneName(story.tale);
            SceneManager& scenes = game_.runtime().scenes();
            game_.RunUntil([&] { return scenes.GetSceneByName(scene); }, 3);
            Scene* cartoon = scenes.GetSceneByName(scene);
            GameObject* root = cartoon ? cartoon->Find("Cartoon") : nullptr;
            const Animator* director = root ? root->GetComponent<Animator>() : nullptr;
            if (!director) {
                out_ << "FAILED: no story cartoon " << scene << "\n";
                ok_ = false;
                return;
            }
            game_.RunUntil([&] { return director->time() >= story.seconds; }, story.seconds + 2);
            Shot(story.shot);
            menus().shutter->Show(
                [&, scene] {
                    scenes.UnloadSceneAsync(scene);
                    manager().inLevel = false;
                    menus().cartoonMenu->Hide();
                    SelectionFlow::SetBackdrop(0);
                    SelectionFlow::Show(menus().stageMenu);
                },
                0);
            game_.RunUntil([&] { return !scenes.GetSceneByName(scene) && CurtainOpen(); }, 5);
        }
        manager().currentStage = 1;
    }

    /// The game's finale as the first completion of the game plays it, caught in its party
    /// shot with a caption, then its closing card; going on runs the end-of-tale sequence back
    /// to the tale screen. Tale 5's last level is still to come, so the finale starts behind the
    /// curtain as that level's next button would.
    void Finale() {
        SceneManager& scenes = game_.runtime().scenes();
        menus().shutter->Show(
            [&] {
                // The level the tour left loaded goes first, as the won last level would.
                std::vector<std::string> levels;
                for (const auto& scene : scenes.loaded())
                    if (scene->name().rfind("Level_", 0) == 0) levels.push_back(scene->name());
                for (const std::string& level : levels) scenes.UnloadSceneAsync(level);
                manager().inLevel = false;
                manager().currentStage = TaleContent::kTales;
                manager().currentLevel = TaleContent::LevelCount(TaleContent::kTales);
                manager().sh_Finale();
            },
            0);
        game_.RunUntil(
            [&] { return scenes.GetSceneByName(FinaleMenu::kSceneName) && CurtainOpen(); }, 4);
        GameObject* root = game_.Find("Finale");
        const Animator* director = root ? root->GetComponent<Animator>() : nullptr;
        FinaleMenu* finale = FinaleMenu::Find();
        if (!director || !finale || !finale->card) {
            out_ << "FAILED: no finale\n";
            ok_ = false;
            return;
        }
        // The party, its fifth caption whole and the cookies coming down.
        game_.RunUntil([&] { return director->time() >= 24.5; }, 27);
        Shot("finale");
        finale->ShowCard();  // as the story's end does, a few seconds early
        game_.RunFor(0.8);
        Shot("finale_end");
        Press("Canvas/finaleMenu/Card/Panel/GoOnButton");
        game_.RunUntil([&] { return tales().onScene && CurtainOpen(); }, 6);
    }

    void Menus() {
        Through("Canvas/levels1Menu/BackButton");
        Through("Canvas/stageMenu/BackButton");
        game_.RunFor(0.6);
        game_.Tap("Canvas/MainMenu/BottomBar/Awards");
        game_.RunFor(0.8);
        Shot("awards_list");
        menus().awardsMenu->Hide();
        menus().rateMenu->Show();
        game_.RunFor(0.8);
        Shot("rate_prompt");
    }

    /// Presses `path` and lets `seconds` pass.
    void PressAndWait(const std::string& path, double seconds = 0.6) {
        Press(path);
        game_.RunFor(seconds);
    }

    /// The energy screen, a tale's unlock dialog and the shop over it, the candies of a free
    /// video, and in a level the booster dialog and the booster's introduction.
    void Economy() {
        menus().rateMenu->Hide();
        Through("Canvas/MainMenu/PlayButton");
        Progress::SetEnergy(3);
        Progress::SetCoins(40);
        PressAndWait("Canvas/HUDMenu/AddEnergy");
        Shot("energy");
        PressAndWait("Canvas/energyMenu/Panel/CloseButton");
        // Tales 2 to 5 are still to come, so no tale page offers its unlock: the dialog is
        // opened as the page's unlock widget would.
        menus().GetScreen("unblockTale3Menu")->Show();
        game_.RunFor(0.6);
        Shot("unlock_tale");
        PressAndWait("Canvas/unblockTale3Menu/Panel/Pay/Buy");
        Shot("shop");
        PressAndWait("Canvas/shopMenu/Panel/CloseButton");
        PressAndWait("Canvas/unblockTale3Menu/Panel/CloseButton");
        if (AdsManager* ads = AdsManager::instance) {
            ads->ShowRewardedVideo("coins");
            ads->GetGift();  // as the reward of a watched video
        }
        game_.RunFor(0.6);
        Shot("items_added");
        PressAndWait("Canvas/addItemsMenu/Panel/OkButton");

        Through("Canvas/stageMenu/Strip/Tale1");
        Through("Canvas/levels1Menu/Strip/Page1/2");
        UntilPlaying();
        Progress::SetAlarmy(0);
        PressAndWait("Canvas/gameMenu/AlarmyButton");
        Shot("boosters");
        PressAndWait("Canvas/boostersMenu/Panel/CloseButton");
        MenuManager::SetLevelTaps(false);
        menus().newBoostersMenu->Show();
        game_.RunFor(0.6);
        Shot("new_booster");
        PressAndWait("Canvas/newBoostersMenu/Panel/OkButton");
    }

    /// The settings, the credits, and behind the credits' taps the developer menu and its
    /// display panel.
    void Settings() {
        // From the main menu, once the rate prompt over it has gone.
        menus().rateMenu->Hide();
        game_.RunUntil([&] { return !menus().rateMenu->gameObject().activeSelf(); }, 2);
        Press("Canvas/MainMenu/BottomBar/Settings");
        game_.RunFor(0.8);
        Shot("settings");
        Press("Canvas/gameSettingsMenu/Panel/Buttons/CreditsButton");
        game_.RunFor(0.8);
        Shot("credits");
        for (int tap = 0; tap < CreditsMenu::kDeveloperTaps; ++tap)
            Press("Canvas/creditsMenu/Panel/Logo");
        Press("Canvas/creditsMenu/Panel/CloseButton");
        game_.RunFor(0.8);
        Shot("debug_menu");
        Press("Canvas/debugMenu/Panel/DisplayButton");
        game_.RunFor(0.8);
        Shot("display_settings");
        menus().settingsMenu->Hide();
    }

    GameDriver game_;
    std::filesystem::path dir_;
    std::string suffix_;
    std::string language_;
    std::ostream& out_;
    bool ok_ = true;
};

}  // namespace

int RunScreenTour(const ScreenTourOptions& options, std::ostream& out) {
    return Tour(options, out).Run();
}

}  // namespace wr
