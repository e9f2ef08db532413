#pragma once

#include <map>
#include <string>
#include <string_view>

#include "flow/LevelLink.h"
#include "platform/core/Component.h"

namespace wr {

class Animator;
class GameObject;
class Menu;
class Shutter;

/// Holds every screen of the main canvas and the curtain. When created it switches the curtain
/// on and registers every active screen by its object name (Menu::OnRegistered), switching each
/// off, so nothing is on screen until something shows it.
///
/// Screens and the curtain live as long as the main scene; the fields are set with the scene.
class MenuManager : public Component {
  public:
    /// The one MenuManager of this thread's game; set when it is created.
    static thread_local MenuManager* instance;

    /// The main canvas.
    GameObject* canvas = nullptr;

    Menu* mainMenu = nullptr;
    Menu* settingsMenu = nullptr;
    Menu* gameSettingsMenu = nullptr;
    Menu* creditsMenu = nullptr;
    Menu* winMenu = nullptr;
    Menu* stageMenu = nullptr;
    Menu* quitMenu = nullptr;
    Menu* resetMenu = nullptr;
    Menu* levels1Menu = nullptr;
    Menu* levels2Menu = nullptr;
    Menu* levels3Menu = nullptr;
    Menu* levels4Menu = nullptr;
    Menu* levels5Menu = nullptr;
    Menu* shopMenu = nullptr;
    Menu* informMenu = nullptr;
    Menu* HUDMenu = nullptr;
    Menu* energyMenu = nullptr;
    Menu* boostersMenu = nullptr;
    Menu* newBoostersMenu = nullptr;
    Menu* gameMenu = nullptr;
    Menu* cartoonMenu = nullptr;
    Menu* pauseMenu = nullptr;
    Menu* rateMenu = nullptr;
    Menu* awardsMenu = nullptr;
    Menu* feedbackMenu = nullptr;
    Menu* notificationMenu = nullptr;
    Menu* askMenu = nullptr;
    Menu* debugMenu = nullptr;
    Menu* deductEnergyMenu = nullptr;
    Menu* addItemsMenu = nullptr;
    Menu* unblockTaleMenu = nullptr;
    Menu* processingMenu = nullptr;
    Menu* skipLevelMenu = nullptr;

    /// The curtain.
    Shutter* shutter = nullptr;
    /// The award pop-up's object.
    GameObject* awardGUI = nullptr;

    /// Every screen by its object name; a later screen of the same name replaced an earlier.
    std::map<std::string, Menu*, std::less<>> screens;
    /// The running level's tap gate and events, between the level and the screens.
    LevelLink level;

    void Awake() override;
    void OnDestroy() override;

    /// The level list of GameManager's currentStage: levels1Menu for 1 ... levels5Menu for 5,
    /// levels1Menu for any other value (and when there is no GameManager).
    Menu* GetLevelMenu() const;
    /// Show of mainMenu.
    void ShowMainMenu();
    /// Opens or closes the running level's tap gate (`level`), for the dialogs that freeze the
    /// game; nothing without a menu manager or a level.
    static void SetLevelTaps(bool allowed);
    /// The screen registered under that object name; nullptr (logged) when there is none.
    Menu* GetScreen(std::string_view name) const;
    /// Starts the end-of-tale sequence on game time: shows the finished tale's level list,
    /// after 1 s presses its back button (back to the tale screen), after 1 s more presses the
    /// tale screen's right arrow, and 0.5 s later plays the opening of the next tale's lock
    /// unless the finished tale was unlocked with candies or the next tale's levels are still
    /// to come (TaleContent).
    void GoToNextStage();

  protected:
    /// The level list's back button (BT_Back of the level list).
    virtual void PressLevelsBack(Menu& levelsMenu);
    /// The tale screen's right arrow (BT_Right of the tale screen).
    virtual void PressStageRight(Menu& stageMenu);
    /// The animator of the lock on the tale screen's entry `entry` (0-based), asked of the
    /// tale screen through TaleLocks; nullptr when the tale screen has none.
    virtual Animator* TaleLocker(int entry);

  private:
    Sequence c_GoToNextStage();
};

}  // namespace wr
