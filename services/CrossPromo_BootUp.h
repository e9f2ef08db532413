#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace wr {

class GameObject;
class Image;

/// A full-screen picture of one of the maker's other games, shown once per run at start, from
/// the main promotion document (promo_source): silent on the first two starts of the app (the
/// count kept under "bootup_promo"), then, when the document's "bootup_promo" → "enable" text
/// is exactly "1", the next game of its rotation (position 0 never shown, the next position
/// kept under "big_promo_game_count") in the orientation's picture. A tap opens the game's
/// store page through LinksManager; BT_Close puts it away for this run.
///
/// It never holds up the main menu: a picture that is not ready within `readyWithin` seconds
/// of real time after start is not shown in this run (it is kept on disk for the next one).
/// `crossPromo` (a child of this object) is shown exactly while a picture is loaded. Main thread
/// only.
class CrossPromo_BootUp : public Component {
  public:
    enum class Orientation { Landscape = 0, Portrait = 1 };

    bool verbose = false;
    Orientation orientation = Orientation::Landscape;
    GameObject* crossPromo = nullptr;
    Image* icon = nullptr;
    /// Store id of the promoted game.
    std::string link;
    /// This game's key in the document.
    std::string game_id;
    /// The device kind the document is read under (promo_document::DeviceKind once fetched).
    std::string device = "android";
    bool nativeAdIsLoaded = false;
    Json itemData;
    /// Seconds of real time after start within which the picture must be ready to show.
    double readyWithin = 4;

    void Start() override;
    void Update() override;

    /// Opens the promoted game's store page.
    void BT_Click();
    /// The click sound, and this object goes off for the rest of the run.
    void BT_Close();

  private:
    void Log(const std::string& line) const;
    void LoadTextures();
    void Loaded(std::optional<Json> document);
    std::shared_ptr<CrossPromo_BootUp*> self_ = std::make_shared<CrossPromo_BootUp*>(this);
    double startedAt_ = 0;  ///< real seconds
};

}  // namespace wr
