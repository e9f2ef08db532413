/*
 * Builds the addresses of the promotion documents, fetches documents and pictures, and opens store
 * links. An address made from the Deployment's hosts goes to GetDocument, which sends it through
 * the HttpClient and passes the parsed reply to the caller's callback. GetPicture does the same
 * through the PictureFetcher, and Open hands a link to LinksManager.
 */
#include "services/PromoSource.h"

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureFetcher.h"
#include "platform/services/Deployment.h"
#include "services/LinksManager.h"
#include "services/PromoDocument.h"

namespace wr::promo_source {

namespace {

const std::vector<std::string>* Hosts(const Runtime& runtime) {
    const Deployment* d = runtime.GetSystem<Deployment>();
    // An empty list counts as no deployment, so callers may use front() on a non-null result.
    return d && !d->promotionHosts.empty() ? &d->promotionHosts : nullptr;
}

}  // namespace

std::string MainDocumentUrl(const Runtime& runtime) {
    const auto* hosts = Hosts(runtime);
    return hosts ? "https://" + hosts->front() + "/.json" : "";
}

std::string WindowDocumentUrl(const Runtime& runtime) {
    const auto* hosts = Hosts(runtime);
    // With hosts {a, b} the window document comes from b; with {a} alone it comes from a.
    return hosts ? "http://" + (hosts->size() > 1 ? (*hosts)[1] : hosts->front()) +
                       "/promo/CROSS_PROMO.json"
                 : "";
}

bool IsDesktop(Runtime& runtime) {
    // Any other platform name makes the caller read documents as on a device.
    return runtime.device().platform == "Linux";
}

void GetDocument(Runtime& runtime, const std::string& url, std::vector<std::string> schemes,
                 std::function<void(std::optional<Json>)> done) {
    HttpClient* client = runtime.GetSystem<HttpClient>();
    // `done` is not called on this path, so a caller must not wait for it.
    if (url.empty() || !client) return;
    HttpRequest request;
    request.url = url;
    request.schemes = std::move(schemes);
    request.maxBytes = promo_document::kMaxBytes;
    // `url` is captured by value because the reply arrives after this call has returned.
    client->Send(std::move(request), [url, done = std::move(done)](const HttpResponse& response) {
        if (!response.ok) {  // the client has logged why
            done(std::nullopt);
            return;
        }
        std::optional<Json> document = promo_document::Parse(response.body);
        if (!document) spdlog::warn("promotion document {} refused: not a JSON object", url);
        done(std::move(document));
    });
}

void GetPicture(Runtime& runtime, const std::string& url, std::vector<std::string> schemes,
                std::function<void(const std::string& file)> done) {
    PictureFetcher* fetcher = runtime.GetSystem<PictureFetcher>();
    if (!fetcher) return;
    fetcher->Fetch(url, std::move(schemes),
                   [done = std::move(done)](const std::optional<std::filesystem::path>& file) {
                       // No file becomes "", so `done` has to test for empty.
                       done(file ? file->string() : std::string());
                   });
}

std::string StoreLink(const std::string& storeId, const std::string& source,
                      const std::string& campaign, const std::string& placement) {
    // %3D and %26 are the encoded "=" and "&". They keep the whole utm list inside the single
    // `referrer` parameter; plain ones would split it into separate parameters of the link.
    return "market://details?id=" + storeId + "&referrer=utm_source%3D" + source +
           "%26utm_medium%3Dclick%26utm_campaign%3D" + campaign + "%26utm_campaign%3D" + placement;
}

void Open(const std::string& url) {
    if (LinksManager::instance) LinksManager::instance->OpenLink(url);
}

}  // namespace wr::promo_source
