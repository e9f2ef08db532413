#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "services/TypeOfAds.h"

namespace wr {

class GameObject;
class Image;

/// A small icon that promotes one of the maker's other games at a time, from the main promotion
/// document (promo_source): the document says whether the icon is on (its "enable" text is
/// exactly "1") and which games it rotates through (position 0 never shown, the next position
/// kept in the store under "cross_promo_game_count"). Each game brings its store id, its icon
/// picture and a frame colour. A tap opens the game's store page with a referrer naming this
/// game's campaign, through LinksManager.
///
/// `crossPromo` (a child of this object) is shown every frame exactly when the icon is on, its
/// picture is loaded and the level allows it (IsLevelCorrect). A failed document or picture
/// leaves it hidden. Main thread only.
class CrossPromo_Icon : public Component {
  public:
    bool verbose = false;
    /// This game's key in the document.
    std::string game_id;
    /// Hidden in tale 1 up to level 7.
    bool isShowAfterTutorial = false;
    GameObject* crossPromo = nullptr;
    TypeOfAds typeOfAds = TypeOfAds::count;
    int adsDelay = 60;  ///< seconds of the `time` mode's period
    Image* gameIcon = nullptr;
    Image* outlineColor = nullptr;
    Image* buttonColor = nullptr;
    /// The device kind the document is read under (promo_document::DeviceKind once fetched).
    std::string device = "android";
    /// Store id of the game shown.
    std::string link;
    bool nativeAdIsLoaded = false;
    Json itemData;
    /// The icon's switch from the document.
    std::string isEnable = "0";
    /// End of the current period.
    std::chrono::system_clock::time_point startTime;
    /// Timer resets and games loaded; a game still loads within a period while it is 1 or less.
    int timerCount = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// Fetches the document again: `itemData` and `isEnable` follow it when it arrives.
    void LoadMainJSON();
    void ResetTimer();
    /// On enabling: a new game, as `typeOfAds` says.
    void CheckGame();
    /// Loads the next game of the rotation (its picture, link and colour).
    void getGameData();
    bool IsLevelCorrect() const;
    /// Opens the shown game's store page.
    void BT_Click();

  private:
    void Log(const std::string& line) const;
    std::shared_ptr<CrossPromo_Icon*> self_ = std::make_shared<CrossPromo_Icon*>(this);
};

}  // namespace wr
