#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace wr {

class Animator;
class GameObject;
class Image;

/// The promotion window: one promoted game as a full picture with a link, from the window's
/// promotion document (promo_source, plain HTTP): this game's member `ID` under "CrossPromo"
/// says whether it is active ("active_android") and after how many whole days since the first
/// fetch it may show ("skip_days_android"); the first successful fetch is kept in the store
/// under "startDate". Init loads it and Show shows it; the scene calls them. A failed or
/// malformed document, a refused picture or a stored date that no longer parses leaves the
/// scene's picture and no link.
///
/// `ani` drives it through "state": 1 shows, 2 hides and ends in a_Hide. Main thread only;
/// `instance` belongs to this thread's game.
class CrossPromoManager : public Component {
  public:
    static thread_local CrossPromoManager* instance;

    Image* plate = nullptr;
    /// The store buttons of the two platforms: the Android one is shown.
    GameObject* ios = nullptr;
    GameObject* android = nullptr;
    /// Found on this object at creation.
    Animator* ani = nullptr;
    std::string urlTexture;
    /// This game's key in the document.
    std::string ID = "wobbleroot";
    /// Opened unchanged by a tap.
    std::string linkToCrossPromo;
    Json itemData;
    int skipDays = 0;

    /// The stored "startDate" format: local date and time.
    static constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

    void Awake() override;
    void OnDestroy() override;

    /// Fetches the document and, when this game's promotion is due, its picture.
    void Init();
    /// Switches the window's object on (it waits off in the scene, hidden by `ani`'s state 0)
    /// and shows it after 1 s of real time.
    void Show();
    void BT_Click();
    /// The hiding animation and the click sound.
    void BT_Close();
    /// The end of the hiding animation: the window goes off.
    void a_Hide();

    /// Whole days from the local date-time `stored` (kDateFormat) to `now`; nullopt when it
    /// does not parse.
    static std::optional<int> DaysSince(const std::string& stored,
                                        std::chrono::system_clock::time_point now);

  private:
    void Loaded(std::optional<Json> document);
    Sequence c_Show();
    std::shared_ptr<CrossPromoManager*> self_ = std::make_shared<CrossPromoManager*>(this);
};

}  // namespace wr
