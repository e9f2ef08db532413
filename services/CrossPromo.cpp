/*
 * Picks a game from the scene's list whenever the banner is enabled, fills in its name, picture
 * and colours, and fits the banner beside the object it must not cover. OnEnable gets the position
 * from GetGameId, which also moves the stored rotation on, and then leaves a flag that makes the
 * next Update run KeepClear once. A tap uses the link stored by the last enabling.
 */
#include "services/CrossPromo.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "services/PromoSource.h"

namespace wr {

void CrossPromo::Awake() {
    // Without this, `startTime` would still be the clock's epoch and the first enabling in `time`
    // mode would find its period already over.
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
    // The skip comes before the range check so that stepping off the end wraps round. With 4 games
    // and `skipGameID` 3, a stored 3 becomes 4, then 0, and 1 is stored as the next position.
    if (p == skipGameID) ++p;
    if (p < 0 || p >= n) p = 0;
    const int next = p + 1 == n ? 0 : p + 1;
    if (typeOfAds == TypeOfAds::count) {
        store.SetInt("cross_promo_game", next);
    } else if (runtime().clock().Now() >= startTime) {
        // `p` was read before this move, so the enabling that finds the period over still returns
        // the old position; the next enabling gets the new one.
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
    // The screen's other objects are placed once the whole screen is active: the next frame.
    keepClearPending_ = true;
}

void CrossPromo::Update() {
    if (!keepClearPending_) return;
    keepClearPending_ = false;
    KeepClear();
}

void CrossPromo::KeepClear() {
    if (!keepClearOf || !crossPromo || !crossPromo->activeInHierarchy()) return;
    GameObject& banner = gameObject();
    // Back to full size before measuring, so that an earlier shrink is not applied twice and the
    // banner can grow again on a wider screen.
    banner.local.scale = {1, 1};
    const DeviceInfo& device = runtime().device();
    const Vec2 screen{static_cast<float>(device.screenWidth),
                      static_cast<float>(device.screenHeight)};
    // Measured at full size, as it stands once the screen's show animation has grown it.
    const Vec2 otherScale = keepClearOf->local.scale;
    keepClearOf->local.scale = {1, 1};
    const std::vector<UiNode> nodes = UiLayout::Build(runtime(), screen);
    // Restored before the checks below can return, so the show animation carries on from its own
    // scale.
    keepClearOf->local.scale = otherScale;
    const UiNode* own = UiLayout::Find(nodes, &banner);
    const UiNode* other = UiLayout::Find(nodes, keepClearOf);
    if (!own || !other) return;
    // Both boxes in screen pixels; the banner stands at the right of what it keeps clear of
    // and shrinks about its pivot at its right edge.
    const auto xs = [](const UiNode& node) {
        const float a = node.toScreen.Apply(node.rectMin).x;
        const float b = node.toScreen.Apply(node.rectMin + node.rectSize).x;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [ownLeft, ownRight] = xs(*own);
    const float otherRight = xs(*other).second;
    if (ownLeft >= otherRight) return;
    // With the banner from 600 to 1000 and the other box ending at 700, the scale is 300 / 400 =
    // 0.75 and the left edge lands on 700. If the other box ended at 800, it would be 0.5, below
    // the limit, and the banner hides.
    const float scale = (ownRight - otherRight) / (ownRight - ownLeft);
    if (scale < kSmallestScale) {
        crossPromo->SetActive(false);
        return;
    }
    banner.local.scale = {scale, scale};
}

void CrossPromo::BT_Click() {
    promo_source::Open(promo_source::StoreLink(link, "cross_promo", currentGameName, "win_menu"));
}

}  // namespace wr
