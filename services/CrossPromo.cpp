#include "services/CrossPromo.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PromoSource.h"

namespace wr {

void CrossPromo::Awake() {
    ResetTimer();
}

void CrossPromo::ResetTimer() {
    startTime = runtime().clock().Now() + std::chrono::seconds(adsDelay);
}

int CrossPromo::GetGameId() {
    const int n = static_cast<int>(games.size());
    if (n == 0) return -1;
    Store& store = runtime().store();
    int p = store.GetInt("cross_promo_game");
    if (p == skipGameID) ++p;
    if (p < 0 || p >= n) p = 0;
    const int next = p + 1 == n ? 0 : p + 1;
    if (typeOfAds == TypeOfAds::count) {
        store.SetInt("cross_promo_game", next);
    } else if (runtime().clock().Now() >= startTime) {
        store.SetInt("cross_promo_game", next);
        ResetTimer();
    }
    return p;
}

void CrossPromo::OnEnable() {
    const int p = GetGameId();
    if (p < 0) {
        if (crossPromo) crossPromo->SetActive(false);
        return;
    }
    const GamesEntry& game = games[p];
    if (gameName) gameName->SetActive(game.isNameEnable);
    if (gameName_text) gameName_text->text = game.name;
    if (gameIcon) gameIcon->sprite = game.image;
    link = game.id_android;
    if (outlineColor) outlineColor->color = game.color;
    if (buttonColor) buttonColor->color = game.color;
    if (const GameManager* manager = GameManager::instance; manager && crossPromo)
        crossPromo->SetActive(manager->currentStage != 1 || manager->currentLevel > 7);
}

void CrossPromo::BT_Click() {
    promo_source::Open(promo_source::StoreLink(link, "cross_promo", currentGameName, "win_menu"));
}

}  // namespace wr
