/*
 * Tries to show one promoted game's picture shortly after the app starts. Start counts the silent
 * launches and then begins a chain of LoadTextures, Loaded and the picture callback, in which a
 * missing or disabled step ends the attempt for this run. The chain reaches the screen through
 * `nativeAdIsLoaded`, which Update copies to the active state of `crossPromo`.
 */
#include "services/CrossPromo_BootUp.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "services/PromoDocument.h"
#include "services/PromoRotation.h"
#include "services/PromoSource.h"

namespace wr {

namespace {
/// Starts of the app before the start-up picture is tried.
constexpr int kSilentStarts = 2;
}  // namespace

void CrossPromo_BootUp::Log(const std::string& line) const {
    if (verbose) spdlog::info("[BOOTUPPROMO] {}", line);
}

void CrossPromo_BootUp::Start() {
    // Taken before any fetch, so the document and the picture together have to fit into
    // `readyWithin`.
    startedAt_ = runtime().time().realTime;
    Log(std::string("Orientation ") +
        (orientation == Orientation::Portrait ? "Portrait" : "Landscape"));
    Store& store = runtime().store();
    const int starts = store.GetInt("bootup_promo");
    // Stored counts 0 and 1 become 1 and 2 and load nothing; the third start reads 2 and goes on.
    // The count is not raised after that.
    if (starts < kSilentStarts) {
        Log("Should not load textures - " + std::to_string(starts + 1));
        store.SetInt("bootup_promo", starts + 1);
        return;
    }
    Log("Should load textures");
    LoadTextures();
}

void CrossPromo_BootUp::LoadTextures() {
    const std::string url = promo_source::MainDocumentUrl(runtime());
    if (url.empty()) return;
    std::weak_ptr<CrossPromo_BootUp*> self = self_;
    promo_source::GetDocument(runtime(), url, {"https"}, [self](std::optional<Json> document) {
        if (const auto alive = self.lock()) (*alive)->Loaded(std::move(document));
    });
}

void CrossPromo_BootUp::Loaded(std::optional<Json> document) {
    if (!document) {
        Log("ERROR the promotion document did not arrive");
        return;
    }
    itemData = std::move(*document);
    // Must come before the lookups below, since `device` is part of their paths.
    device = promo_document::DeviceKind(itemData, game_id, promo_source::IsDesktop(runtime()));
    const auto at = [&](std::initializer_list<std::string_view> path) {
        return promo_document::At(itemData, path);
    };
    if (promo_document::Text(at({game_id, device, "bootup_promo", "enable"})) != "1") return;
    Log("bootup promo is enabled");
    const std::vector<std::string> games =
        promo_document::Keys(at({game_id, device, "bootup_promo", "games"}));
    // One less than the number of keys, because position 0 is never shown.
    Log("games in promo - " + std::to_string(static_cast<int>(games.size()) - 1));
    const std::optional<int> position = NextPromoPosition(runtime().store(), "big_promo_game_count",
                                                          static_cast<int>(games.size()));
    if (!position) return;
    const std::string& key = games[*position];
    Log("Curent game to load is " + key);
    const char* member =
        orientation == Orientation::Portrait ? "image_portrait" : "image_landscape";
    // The list under this game's entry supplies only keys; the promoted game's picture and id are
    // read from that game's own entry at the top level of the document.
    const std::string image = promo_document::Text(at({key, device, member}));
    Log("image - " + image);
    link = promo_document::Text(at({key, device, "id"}));
    Log("link - " + link);
    std::weak_ptr<CrossPromo_BootUp*> self = self_;
    promo_source::GetPicture(runtime(), image, {"https"}, [self](const std::string& file) {
        const auto alive = self.lock();
        if (!alive || file.empty()) return;
        CrossPromo_BootUp& bootUp = **alive;
        // Checked when the picture arrives: with a start at 10 s and the default limit of 4 s, a
        // picture at 13.5 s is shown and one at 14.5 s is dropped. The flag then stays false, so
        // Update keeps `crossPromo` hidden.
        if (bootUp.runtime().time().realTime - bootUp.startedAt_ > bootUp.readyWithin) {
            spdlog::info("the start-up promotion was not ready in time: not shown in this run");
            return;
        }
        if (bootUp.icon) bootUp.icon->sprite = file;
        bootUp.Log("image Loaded");
        bootUp.nativeAdIsLoaded = true;
    });
}

void CrossPromo_BootUp::Update() {
    if (crossPromo) crossPromo->SetActive(nativeAdIsLoaded);
}

void CrossPromo_BootUp::BT_Click() {
    promo_source::Open(promo_source::StoreLink(link, "bootup", game_id, "bootup"));
}

void CrossPromo_BootUp::BT_Close() {
    SoundManager::Click();
    // Switching off only `crossPromo` would not last, because the next Update would turn it on
    // again while the flag is set.
    gameObject().SetActive(false);
}

}  // namespace wr
