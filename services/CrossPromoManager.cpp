/*
 * Loads a promotion document, checks that this game's entry is active and its waiting days are
 * over, and fills a window with the promoted picture and link. Init starts the fetch, Loaded
 * judges the document when it arrives, and the picture comes in a second callback, so Show does
 * not wait for either of them. Showing and closing are driven through the Animator's "state".
 */
#include "services/CrossPromoManager.h"

#include <spdlog/spdlog.h>

#include <ctime>

#include "flow/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "services/PromoDocument.h"
#include "services/PromoSource.h"

namespace wr {

thread_local CrossPromoManager* CrossPromoManager::instance = nullptr;

namespace {
constexpr double kShowDelay = 1;  ///< real seconds
}  // namespace

void CrossPromoManager::Awake() {
    instance = this;
    ani = gameObject().GetComponent<Animator>();
    if (ios) ios->SetActive(false);
    if (android) android->SetActive(true);
}

void CrossPromoManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::optional<int> CrossPromoManager::DaysSince(const std::string& stored,
                                                std::chrono::system_clock::time_point now) {
    std::tm tm{};
    const char* end = strptime(stored.c_str(), kDateFormat, &tm);
    // strptime returns null on a mismatch and otherwise the first character it did not read, so
    // text left over after the date is refused too.
    if (!end || *end != '\0') return std::nullopt;
    // A negative value makes mktime work out whether daylight saving applied on that date; the
    // zero from `tm{}` would claim that it did not.
    tm.tm_isdst = -1;
    const std::time_t start = std::mktime(&tm);
    if (start == -1) return std::nullopt;
    const auto elapsed = now - std::chrono::system_clock::from_time_t(start);
    // Hours are rounded down and then divided, so 47 hours give 1 day and 48 give 2. A start a few
    // hours in the future gives 0, because integer division drops the fraction towards zero.
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(elapsed).count() / 24);
}

void CrossPromoManager::Init() {
    // `self_` holds the only lasting strong reference and goes with the component, so lock() fails
    // in a callback that arrives after its destruction.
    std::weak_ptr<CrossPromoManager*> self = self_;
    promo_source::GetDocument(runtime(), promo_source::WindowDocumentUrl(runtime()), {"http"},
                              [self](std::optional<Json> document) {
                                  if (const auto alive = self.lock())
                                      (*alive)->Loaded(std::move(document));
                              });
}

void CrossPromoManager::Loaded(std::optional<Json> document) {
    if (!document) return;
    itemData = std::move(*document);
    Store& store = runtime().store();
    const auto now = runtime().clock().Now();
    // The date is written only once a document has arrived, so failed fetches do not use up
    // waiting days.
    if (store.GetString("startDate").empty()) {
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, kDateFormat, std::localtime(&t));
        store.SetString("startDate", stamp);
    }
    const std::optional<int> days = DaysSince(store.GetString("startDate"), now);
    if (!days) {
        spdlog::warn("the stored startDate '{}' does not parse", store.GetString("startDate"));
        return;
    }
    const Json* active = promo_document::At(itemData, {"CrossPromo", ID, "active_android"});
    const Json* skip = promo_document::At(itemData, {"CrossPromo", ID, "skip_days_android"});
    skipDays = skip && skip->is_number_integer() ? skip->get<int>() : 0;
    // With `skipDays` 3, an elapsed 71 hours count as 2 days and stop here; from 72 hours on, the
    // promotion is due. Stopping leaves the link and the picture as they were.
    if (!active || !active->is_boolean() || !active->get<bool>() || *days < skipDays) return;
    linkToCrossPromo =
        promo_document::Text(promo_document::At(itemData, {"CrossPromo", ID, "link_android"}));
    urlTexture =
        promo_document::Text(promo_document::At(itemData, {"CrossPromo", ID, "image_android"}));
    std::weak_ptr<CrossPromoManager*> self = self_;
    promo_source::GetPicture(runtime(), urlTexture, {"http", "https"},
                             [self](const std::string& file) {
                                 const auto alive = self.lock();
                                 if (alive && !file.empty() && (*alive)->plate)
                                     (*alive)->plate->sprite = file;
                             });
}

void CrossPromoManager::Show() {
    gameObject().SetActive(true);
    StartSequence(c_Show());
}

Sequence CrossPromoManager::c_Show() {
    co_await WaitRealSeconds(kShowDelay);
    if (ani) ani->SetInteger("state", 1);
}

void CrossPromoManager::BT_Click() {
    promo_source::Open(linkToCrossPromo);
}

void CrossPromoManager::BT_Close() {
    if (ani) ani->SetInteger("state", 2);
    if (GameManager::instance) GameManager::instance->SoundClick();
    // With no animator there is no hiding animation to end in a_Hide, so the window is switched
    // off directly.
    if (!ani) a_Hide();
}

void CrossPromoManager::a_Hide() {
    gameObject().SetActive(false);
}

}  // namespace wr
