#pragma once

#include <string>
#include <vector>

#include "flow/Menu.h"
#include "flow/Subscriptions.h"

namespace wr {

class Animator;
class GameObject;
class Text;

/// The in-level HUD: the level label, the pops counter, the cookie slot, the pause, restart and
/// skip buttons and the Alarmy booster control. The restart control pulses while the level
/// offers its restart (Universe::restOffered: at rest undecided), until a tap or a restart. It also
/// runs the Alarmy sequence, which wakes the level's Senior, zooms the level camera onto him and, 3
/// s of game time later, ends the level on the win screen without stars.
///
/// Registered as MenuManager's gameMenu, it follows the live level through LevelLink: refreshed
/// when a level is created, its counter on every pop, the cookie slot when the cookie goes.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Lives as long as the main scene;
/// main thread only.
class GameMenu : public Menu {
  public:
    Animator* ani = nullptr;
    Text* levelText = nullptr;
    /// Shown only in levels with a pop allowance.
    GameObject* iconTap = nullptr;
    Text* iconTapText = nullptr;
    /// Shown only in levels with a cookie.
    GameObject* iconCookie = nullptr;
    GameObject* iconCookieUp = nullptr;
    GameObject* iconCookieDown = nullptr;
    /// The booster control's label: the Alarmy boosters owned.
    Text* countOfBoosters = nullptr;
    GameObject* skipButton = nullptr;
    /// Restarts the level; pulses while the level rests undecided.
    GameObject* restartButton = nullptr;
    GameObject* skipText = nullptr;
    /// The level camera's object, found when the Alarmy sequence starts.
    GameObject* cm = nullptr;
    /// One cookie picture per tale, entry 0 for tale 1 (sprite names as Image::sprite).
    std::vector<std::string> cookies;
    /// The Alarmy sequence is running.
    bool skiped = false;

    /// Seconds of game time from ShowAlarmy to the win screen.
    static constexpr double kAlarmyToWinSeconds = 3;
    /// Length of the camera's move and zoom, game seconds.
    static constexpr double kCameraSeconds = 0.5;
    /// Half the height of the close-up on Senior, world units (the level shows 5), plus the
    /// device's GameManager::coefCamera; smaller where the backdrop would not fill the view.
    static constexpr float kCloseUpSize = 3;
    /// One beat of the restart control's pulse, real seconds, and how much it grows at the top.
    static constexpr double kPulseSeconds = 0.8;
    static constexpr float kPulseGrowth = 0.18f;

    /// The restart control's pulse; the skip control: hidden below 3 restarts, shown from 3 on
    /// once a video is ready; the booster's introduction, the first time a level rests
    /// undecided on a store where it was never confirmed.
    void Update() override;

    /// Opening animation, sequence flag cleared, the current tale's cookie in the slot.
    void Show() override;
    /// Closing animation and the base hide at once.
    void Hide() override;
    /// As MenuManager's gameMenu, subscribes to the live level's creation, pops and cookie.
    void OnRegistered(MenuManager& menus) override;
    void A_Hide();

    /// The pops icon and the cookie slot from the live level; the booster count from the store.
    void ManualUpdate();
    /// "Level " + currentLevel.
    void ManualUpdateLevel();
    /// Shows `count` in the pops counter (negative with its sign).
    void ManualUpdateCount(int count);
    /// The collected cookie in the slot.
    void ManualUpdateCookie();
    /// Starts the Alarmy sequence; ignored while it runs, refused (taps stay blocked) while an
    /// outcome is under way.
    void ShowAlarmy();
    /// The Alarmy control: ShowAlarmy while a booster is left (or the sequence or an outcome
    /// is under way); with none left, the booster dialog over the level, its taps stopped.
    void BT_Alarmy();
    void BT_Pause();
    /// Restarts the level, as the pause screen's restart does.
    void BT_Restart();
    void BT_SkipLevel();
    /// Orthographic size of the camera on `cm`; the zoom tween calls it every step.
    void OsUpdate(float os);

  protected:
    /// Whether the ad controller has a rewarded video loaded (never without one).
    virtual bool IsRewardedVideoReady() const;

  private:
    /// The restart control's scale: a beat on real time while the level offers its restart,
    /// else 1.
    void PulseRestart();
    /// Shows the booster's introduction over the level, its taps stopped, while the level
    /// offers its restart (the player is stuck) and the introduction was never confirmed.
    void IntroduceBooster();
    /// End of the Alarmy sequence: the win screen with no stars.
    void c_Skip();
    /// The object tagged "MainCamera" in `level`'s scene, else the first one tagged so.
    GameObject* FindLevelCamera(const GameObject* level) const;

    /// The level attempt the running sequence belongs to (compared, never dereferenced).
    const void* alarmyLevel_ = nullptr;
    Subscriptions levelEvents_;
};

}  // namespace wr
