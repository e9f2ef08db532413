#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class GameObject;

/// One level button of a level list: the level's number, and once the level is open its
/// earned stars; a locked level shows neither and cannot be tapped.
///
/// The number comes from the digits of the object's name (a name such as "Level (7)" gives 7);
/// the owning LevelsMenu renames and renumbers the buttons of its later pages.
class LevelButton : public Component {
  public:
    /// The message shown when the level cannot be loaded.
    static constexpr const char* kLevelMissingText = "level_missing";

    /// The button on this object, taken at creation.
    Button* button = nullptr;
    /// The star plate, shown while the level is open.
    GameObject* plateStars = nullptr;
    /// The object whose Text shows the level number.
    GameObject* levelText = nullptr;
    /// The tale (1..5), written by the owning screen.
    int stage = 0;
    GameObject* star1 = nullptr;
    GameObject* star2 = nullptr;
    GameObject* star3 = nullptr;
    /// The digits collected from the object's name.
    std::string overText;
    /// The level number within the tale (1..30).
    int numberOfLevel = 0;

    void Awake() override;

    /// Sets numberOfLevel and writes it into the label of levelText.
    void SetNumber(int number);
    /// Refreshes the button from the saved "open" and star flags of its level.
    void ManualUpdate();
    /// The button's tap: closes the curtain for the level and starts the game music; a level
    /// with no scene to load only brings up the information screen, over the list.
    void BT_StartLevel();
    /// Loads the level behind the closed curtain and swaps the list for the in-level HUD; a
    /// level scene that does not build opens the curtain on the list again, with the
    /// information screen over it.
    void t_StartLevel();

    /// The digit characters of `name`, in order.
    static std::string Digits(const std::string& name);

  private:
    /// The information screen with kLevelMissingText.
    void TellLevelMissing();
};

}  // namespace wr
