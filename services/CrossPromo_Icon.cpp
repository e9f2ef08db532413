/*
 * Rotates a small promotion icon through the games named in a fetched document. Start fetches the
 * document, and its callback only stores the data and the on/off text; it loads no game itself.
 * Each enabling goes through CheckGame, which decides by count or by time whether getGameData
 * should load the next game. Update then shows the icon from the resulting state, so a picture
 * that arrives late appears without another enabling.
 */
#include "services/CrossPromo_Icon.h"

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "services/PromoDocument.h"
#include "services/PromoRotation.h"
#include "services/PromoSource.h"

namespace wr {

void CrossPromo_Icon::Log(const std::string& line) const {
    if (verbose) spdlog::info("[CROSSPROMO] {}", line);
}

void CrossPromo_Icon::Awake() {
    // Besides starting the period, this brings `timerCount` to 1, the value CheckGame takes to
    // mean that no game has been loaded yet.
    ResetTimer();
}

void CrossPromo_Icon::Start() {
    Log("cross promo is inited");
    LoadMainJSON();
}

void CrossPromo_Icon::OnEnable() {
    CheckGame();
}

void CrossPromo_Icon::LoadMainJSON() {
    std::weak_ptr<CrossPromo_Icon*> self = self_;
    promo_source::GetDocument(
        runtime(), promo_source::MainDocumentUrl(runtime()), {"https"},
        [self](std::optional<Json> document) {
            const auto alive = self.lock();
            // A failed fetch keeps the earlier document and switch, so an icon that was already on
            // stays usable.
            if (!alive || !document) return;
            CrossPromo_Icon& icon = **alive;
            icon.itemData = std::move(*document);
            icon.device = promo_document::DeviceKind(icon.itemData, icon.game_id,
                                                     promo_source::IsDesktop(icon.runtime()));
            icon.isEnable = promo_document::Text(promo_document::At(
                icon.itemData, {icon.game_id, icon.device, "cross_promo", "enable"}));
        });
}

void CrossPromo_Icon::ResetTimer() {
    ++timerCount;
    Log("Reset Timer");
    // Hides the icon through Update until the next picture has arrived.
    nativeAdIsLoaded = false;
    startTime = runtime().clock().Now() + std::chrono::seconds(adsDelay);
}

void CrossPromo_Icon::CheckGame() {
    Log("Checking if should load new game");
    if (typeOfAds == TypeOfAds::time) {
        if (runtime().clock().Now() >= startTime) {
            ResetTimer();
        } else {
            // Allows the first load inside a running period. While the document is not there yet,
            // getGameData returns before raising the count, so later enablings try again; a load
            // raises it from 1 to 2 and closes this path.
            if (timerCount <= 1) getGameData();
            Log("Timer is stil working ");
            return;
        }
    } else {
        nativeAdIsLoaded = false;
    }
    getGameData();
}

bool CrossPromo_Icon::IsLevelCorrect() const {
    const GameManager* game = GameManager::instance;
    // Without a GameManager the stage is 0, which passes the test below even when
    // `isShowAfterTutorial` is set.
    const int stage = game ? game->currentStage : 0;
    const int level = game ? game->currentLevel : 0;
    return !isShowAfterTutorial || stage != 1 || level > 7;
}

void CrossPromo_Icon::getGameData() {
    // `isEnable` starts as "0", so an enabling before the document arrives ends here. The fetch it
    // starts serves a later enabling, not this one.
    if (isEnable != "1" || !IsLevelCorrect()) {
        Log("Will not load [isEnable == " + isEnable + " && IsLevelCorrect() " +
            (IsLevelCorrect() ? "True" : "False") + "]");
        LoadMainJSON();
        return;
    }
    // Raised before the position is known, so an empty rotation also counts as a load.
    ++timerCount;
    Log("loading new game");
    const std::vector<std::string> games = promo_document::Keys(
        promo_document::At(itemData, {game_id, device, "cross_promo", "games"}));
    Log("games in promo - " + std::to_string(static_cast<int>(games.size()) - 1));
    const std::optional<int> position = NextPromoPosition(
        runtime().store(), "cross_promo_game_count", static_cast<int>(games.size()));
    if (!position) return;
    const std::string& key = games[*position];
    Log("Curent game to load is " + key);
    const std::string image =
        promo_document::Text(promo_document::At(itemData, {key, device, "image_icon"}));
    // The link changes at once while the old sprite stays until the picture arrives; the cleared
    // `nativeAdIsLoaded` keeps the icon hidden in between.
    link = promo_document::Text(promo_document::At(itemData, {key, device, "id"}));
    const std::string color =
        promo_document::Text(promo_document::At(itemData, {key, device, "frame_color"}));
    Log("image - " + image);
    Log("link - " + link);
    Log("color - " + color);
    // The document's text is given its "#" here. A colour that does not parse leaves the previous
    // frame colours in place.
    if (const std::optional<Color> frame = promo_document::HtmlColor("#" + color)) {
        if (buttonColor) buttonColor->color = *frame;
        if (outlineColor) outlineColor->color = *frame;
    }
    std::weak_ptr<CrossPromo_Icon*> self = self_;
    promo_source::GetPicture(runtime(), image, {"https"}, [self](const std::string& file) {
        const auto alive = self.lock();
        if (!alive || file.empty()) return;
        CrossPromo_Icon& icon = **alive;
        if (icon.gameIcon) icon.gameIcon->sprite = file;
        icon.nativeAdIsLoaded = true;
    });
}

void CrossPromo_Icon::Update() {
    // With no GameManager, `crossPromo` keeps whatever active state it had; it is not hidden here.
    if (!GameManager::instance || !crossPromo) return;
    crossPromo->SetActive(isEnable == "1" && nativeAdIsLoaded && IsLevelCorrect());
}

void CrossPromo_Icon::BT_Click() {
    promo_source::Open(promo_source::StoreLink(link, "cross_promo", game_id, "win_menu"));
}

}  // namespace wr
