#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/GamesEntry.h"
#include "services/TypeOfAds.h"

namespace wr {

class GameObject;
class Image;
class Text;

/// The cross-promotion banner: one of the maker's other games from the scene's `games` list,
/// with its picture, name and colour, and a tap that opens its store page through LinksManager.
/// Needs no network. The game shown moves on each time the banner is enabled (`count`) or on
/// the first enabling after its period has run out (`time`); the position to show next is kept
/// in the store under "cross_promo_game", stepping over `skipGameID`.
///
/// `crossPromo` (a child) is hidden in tale 1 up to level 7 while a GameManager exists. On a
/// screen too narrow to show it beside `keepClearOf` (the win screen's panel), the banner
/// shrinks towards its anchor until it is clear, and hides rather than shrink below
/// kSmallestScale. Main thread only.
class CrossPromo : public Component {
  public:
    GameObject* crossPromo = nullptr;
    TypeOfAds typeOfAds = TypeOfAds::count;
    int adsDelay = 30;  ///< seconds of the `time` mode's period
    GameObject* gameName = nullptr;
    Text* gameName_text = nullptr;
    Image* gameIcon = nullptr;
    Image* outlineColor = nullptr;
    Image* buttonColor = nullptr;
    /// Store id of the game shown.
    std::string link;
    /// This game's name, the campaign of the referrer.
    std::string currentGameName;
    /// A position in `games` the rotation steps over (-1: none).
    int skipGameID = -1;
    std::vector<GamesEntry> games;
    /// An object the banner must never cover (may be empty).
    GameObject* keepClearOf = nullptr;
    /// The smallest share of its size the banner is shown at; narrower than that, it hides.
    static constexpr float kSmallestScale = 0.6f;
    /// End of the current period.
    std::chrono::system_clock::time_point startTime;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// The position in `games` to show now, moving the stored one on as `typeOfAds` says;
    /// -1 when `games` is empty.
    int GetGameId();
    void ResetTimer();
    /// Sizes the banner so that it stays clear of `keepClearOf` on the current screen, or hides
    /// it when it would have to be smaller than kSmallestScale.
    void KeepClear();
    /// Opens the shown game's store page.
    void BT_Click();

  private:
    bool keepClearPending_ = false;
};

}  // namespace wr
