/*
 * Runs the in-level HUD from two directions: events of the live level refresh the counters and the
 * cookie slot, while Update polls the restart count, the ad state and whether the level rests
 * undecided. The Alarmy path goes from BT_Alarmy to ShowAlarmy and, after a delay in game time, to
 * c_Skip. Three things tell whether that sequence still belongs to the attempt on screen: `skiped`
 * here, isAlarmy on the level, and the level pointer kept in alarmyLevel_. Widgets are tested
 * before use, so a scene may leave them out.
 */
#include "screens/GameMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "level/CloseUp.h"
#include "level/Jenny.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/WinMenu.h"
#include "services/AdsManager.h"

namespace wr {

namespace {

// A null object is ignored, which lets callers pass optional HUD parts untested.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetSprite(GameObject* object, const std::string& sprite) {
    if (!object) return;
    if (auto* image = object->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace

// Only the HUD that MenuManager holds as its gameMenu subscribes; another instance returns with no
// handlers. The handlers look up Universe::instance when the event fires instead of capturing a
// level, so one subscription serves each level created later.
void GameMenu::OnRegistered(MenuManager& menus) {
    if (menus.gameMenu != this) return;
    const auto showPopsLeft = [this] {
        if (const Universe* level = Universe::instance) ManualUpdateCount(level->countOfPops);
    };
    levelEvents_.To(menus.level.onCreated, [this, showPopsLeft] {
        ManualUpdate();
        ManualUpdateLevel();
        showPopsLeft();
    });
    levelEvents_.To(menus.level.onPop, showPopsLeft);
    levelEvents_.To(menus.level.onCookie, [this] { ManualUpdateCookie(); });
}

void GameMenu::Show() {
    Menu::Show();
    if (ani) ani->SetInteger("state", 0);
    skiped = false;
    // Tales count from 1 and the list from 0: tale 3 takes cookies[2]. Without a GameManager the
    // entry is -1, which fails the range test and logs tale 0.
    const int entry = GameManager::instance ? GameManager::instance->currentStage - 1 : -1;
    if (entry >= 0 && entry < static_cast<int>(cookies.size())) {
        SetSprite(iconCookieUp, cookies[entry]);
        SetSprite(iconCookieDown, cookies[entry]);
    } else {
        spdlog::warn("'{}': no cookie picture for tale {} ({} given)", gameObject().Path(),
                     entry + 1, cookies.size());
    }
}

void GameMenu::Hide() {
    if (ani) ani->SetInteger("state", 1);
    Menu::Hide();
}

void GameMenu::A_Hide() {
    Menu::Hide();
}

// The pulse and the introduction come before the GameManager test because neither needs one; only
// the skip control depends on its restart count.
void GameMenu::Update() {
    PulseRestart();
    IntroduceBooster();
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (gm->countOfRestarts < 3) {
        SetShown(skipButton, false);
        SetShown(skipText, false);
    } else if (IsRewardedVideoReady()) {
        // Once shown they stay, even if the video goes away again.
        SetShown(skipButton, true);
        SetShown(skipText, true);
    }
}

void GameMenu::PulseRestart() {
    if (!restartButton) return;
    const Universe* level = Universe::instance;
    float scale = 1;
    if (level && level->restOffered()) {
        // `beat` runs from 0 to 1 in each 0.8 s. At 0 the cosine is 1 and the scale stays 1; at
        // 0.5, 0.4 s in, it is -1 and the scale peaks at 1.18, then eases back. Real time keeps
        // the beat going while the time scale is 0.
        const double beat = std::fmod(runtime().time().realTime, kPulseSeconds) / kPulseSeconds;
        scale +=
            kPulseGrowth * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * beat));
    }
    // Skips the transform update when nothing moved, which is the usual case between offers. When
    // an offer ends mid-beat the scale differs from 1, so this frame still puts it back.
    if (restartButton->local.scale == Vec2{scale, scale}) return;
    restartButton->local.scale = {scale, scale};
    restartButton->MarkTransformChanged();
}

void GameMenu::IntroduceBooster() {
    const Universe* level = Universe::instance;
    MenuManager* menus = MenuManager::instance;
    Menu* introduction = menus ? menus->newBoostersMenu : nullptr;
    // This runs every frame, so the onScene test keeps an introduction that is already up from
    // being shown again.
    if (!level || !introduction || introduction->onScene || !level->restOffered() ||
        Progress::IsAlarmyAvailable())
        return;
    MenuManager::SetLevelTaps(false);
    introduction->Show();
}

bool GameMenu::IsRewardedVideoReady() const {
    return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady();
}

// The booster label is written before the level test, so it is refreshed even with no live level.
void GameMenu::ManualUpdate() {
    if (countOfBoosters) countOfBoosters->text = std::to_string(Progress::Alarmy());
    Universe* level = Universe::instance;
    if (!level) return;
    if (level->isCookieStar) {
        SetShown(iconCookie, true);
        // Empties the slot of a cookie level; ManualUpdateCookie fills it when the cookie goes.
        SetShown(iconCookieUp, false);
    } else {
        SetShown(iconCookie, false);
    }
    SetShown(iconTap, level->isPopStar);
}

void GameMenu::ManualUpdateLevel() {
    const int level = GameManager::instance ? GameManager::instance->currentLevel : 0;
    if (levelText) levelText->text = "Level " + std::to_string(level);
}

void GameMenu::ManualUpdateCount(int count) {
    if (iconTapText) iconTapText->text = std::to_string(count);
}

void GameMenu::ManualUpdateCookie() {
    SetShown(iconCookieUp, true);
}

void GameMenu::BT_Pause() {
    SoundManager::Click();
    if (MenuManager::instance && MenuManager::instance->pauseMenu)
        MenuManager::instance->pauseMenu->Show();
    Hide();
}

void GameMenu::BT_Restart() {
    SoundManager::Click();
    if (GameManager::instance) GameManager::instance->ads_Restart();
}

// Besides blocking taps this stops game time, so a c_Skip still pending waits as long as the time
// scale stays 0.
void GameMenu::BT_SkipLevel() {
    if (MenuManager::instance && MenuManager::instance->skipLevelMenu)
        MenuManager::instance->skipLevelMenu->Show();
    if (Universe::instance) Universe::instance->canTap = false;
    runtime().SetTimeScale(0);
}

// Starts the sequence in a fixed order: refuse a second start, block taps, spend one booster, wake
// Senior, zoom in, then mark the level and schedule c_Skip. A missing Senior or camera costs only
// the animation or the zoom; the wait and the ending still follow. The booster count is not tested
// here, that is BT_Alarmy's part.
void GameMenu::ShowAlarmy() {
    Universe* level = Universe::instance;
    // Show clears `skiped` again when the HUD comes back after a pause; the level's own flag
    // still tells that the sequence runs for this attempt.
    if (skiped || (level && level->isAlarmy)) return;
    if (level) level->canTap = false;
    if (level && level->isDoings) return;  // the outcome goes on; taps stay blocked

    SoundManager::Click();
    SoundManager::PlayEffect("alarmClock");
    // Back below 3, so the next Update hides the skip button and its text again.
    if (GameManager::instance) GameManager::instance->countOfRestarts = 0;
    skiped = true;
    // Not tested first: the store refuses a negative count, so it stays at 0.
    Progress::SetAlarmy(Progress::Alarmy() - 1);

    Senior* senior = runtime().FindObjectOfType<Senior>();
    Jenny* jenny = runtime().FindObjectOfType<Jenny>();
    if (senior) {
        const bool jennyJumped = jenny && jenny->startJump;
        if (senior->isHat && !jenny)
            spdlog::warn("'{}' wears the hat but the level has no Jenny",
                         senior->gameObject().Path());
        // Hat on and Jenny not yet jumped gives 11, and so does a hat in a level without a Jenny.
        // No hat, or a Jenny who has jumped, gives 10.
        if (senior->animator)
            senior->animator->SetInteger("state", senior->isHat && !jennyJumped ? 11 : 10);
        cm = FindLevelCamera(&senior->gameObject());
        if (cm) {
            // Closer on tablets' wider view as the level camera is wider there, and never
            // past the level's backdrop at the window's aspect.
            const DeviceInfo& screen = runtime().device();
            // Aims half a unit above Senior's position. The cast makes the aspect a fraction, so
            // 1920 by 1080 gives about 1.78 and not 1, and max keeps a height of 0 from dividing
            // by zero.
            const CameraFrame frame = CloseUp::Frame(
                senior->gameObject().WorldPosition() + Vec2{0, 0.5f},
                kCloseUpSize + (GameManager::instance ? GameManager::instance->coefCamera : 0),
                static_cast<float>(screen.screenWidth) / std::max(1, screen.screenHeight),
                CloseUp::Backdrop(senior->gameObject().scene()));
            Camera* camera = cm->GetComponent<Camera>();
            if (camera) camera->nearClipPlane = 0;
            // Move and zoom share length and easing, so they stay in step. Without a tween system
            // the camera stays where it is.
            if (TweenSystem* tweens = runtime().GetSystem<TweenSystem>()) {
                tweens->Move(*cm, frame.centre, kCameraSeconds, {.ease = Ease::SineIn});
                if (camera) {
                    // Owned by the camera: a level left mid-zoom takes the tween with it.
                    tweens->Value(camera->orthographicSize, frame.orthographicSize, kCameraSeconds,
                                  [this](float os) { OsUpdate(os); },
                                  {.ease = Ease::SineIn, .owner = cm});
                }
            }
        } else {
            spdlog::warn("Alarmy: no camera tagged MainCamera");
        }
    } else {
        spdlog::warn("Alarmy: the level has no Senior");
    }

    // Both marks are what c_Skip checks after the wait: the flag must still be set and the live
    // level must be this same one.
    if (level) level->isAlarmy = true;
    alarmyLevel_ = level;
    // A delayed call rather than a timed sequence: the pause screen switches the HUD off, and
    // the wait must only stand still then (game time), not end.
    Invoke("c_Skip", kAlarmyToWinSeconds, [this] { c_Skip(); });
    // Must follow SetAlarmy, so that the label shows the count after this booster was spent.
    ManualUpdate();
}

void GameMenu::BT_Alarmy() {
    const Universe* level = Universe::instance;
    // A sequence or outcome under way goes to ShowAlarmy even with no booster left, because the
    // guards there handle it. Ringing with the last booster leaves 0 in the store, and without
    // this test a second tap would open the dialog over the running sequence.
    const bool underWay = skiped || (level && (level->isAlarmy || level->isDoings));
    Menu* dialog = MenuManager::instance ? MenuManager::instance->boostersMenu : nullptr;
    if (Progress::Alarmy() > 0 || underWay) {
        ShowAlarmy();
        return;
    }
    if (!dialog) {
        spdlog::warn("'{}': no booster left and no booster dialog", gameObject().Path());
        return;
    }
    SoundManager::Click();
    ManualUpdate();
    MenuManager::SetLevelTaps(false);
    dialog->Show();
}

// Called once the delay from ShowAlarmy is over. Both ways out clear `skiped`, since a flag left
// set would make ShowAlarmy ignore the next attempt.
void GameMenu::c_Skip() {
    Universe* level = Universe::instance;
    // The attempt was left (exit, restart) while the clock rang: nothing to end.
    if (!level || level != alarmyLevel_ || !level->isAlarmy) {
        skiped = false;
        return;
    }
    MenuManager* menus = MenuManager::instance;
    // winMenu is held as a plain Menu. A WinMenu gets the level and 0 stars through ShowResult; a
    // screen of another type is just shown.
    if (auto* win = menus ? dynamic_cast<WinMenu*>(menus->winMenu) : nullptr) {
        win->ShowResult(*level, 0);
    } else if (menus && menus->winMenu) {
        menus->winMenu->Show();
    }
    Hide();
    skiped = false;
}

void GameMenu::OsUpdate(float os) {
    if (!cm) return;
    if (Camera* camera = cm->GetComponent<Camera>()) camera->orthographicSize = os;
}

// `level` may be any object of the level's scene; ShowAlarmy passes Senior's. Matching by scene
// matters when several loaded scenes have a camera with this tag. With no match the first tagged
// object is returned, and with none at all nullptr.
GameObject* GameMenu::FindLevelCamera(const GameObject* level) const {
    std::vector<GameObject*> tagged = runtime().FindAllWithTag("MainCamera");
    for (GameObject* object : tagged)
        if (level && &object->scene() == &level->scene()) return object;
    return tagged.empty() ? nullptr : tagged.front();
}

}  // namespace wr
