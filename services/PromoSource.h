#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace wr {

class Runtime;

/// Where the promotions come from and how their documents and pictures are fetched. The hosts
/// are the deployment's `promotionHosts`: the first serves the main promotion document over
/// HTTPS at "/.json" (a realtime database's root), the second (else the first) the promotion
/// window's document over plain HTTP at "/promo/CROSS_PROMO.json". No hosts, no fetch.
namespace promo_source {

/// The main document's address; "" when the deployment names no host.
std::string MainDocumentUrl(const Runtime& runtime);
/// The window document's address; "" when the deployment names no host.
std::string WindowDocumentUrl(const Runtime& runtime);
/// True on a desktop (documents are read under "desktop" where they have it).
bool IsDesktop(Runtime& runtime);

/// Fetches the JSON object at `url` over one of `schemes`, at most promo_document::kMaxBytes;
/// `done` gets it, or nullopt (with one log line) when it failed or is not an object. Runs on
/// the main thread in a later frame; nothing at all when there is no `url` or no HttpClient.
void GetDocument(Runtime& runtime, const std::string& url, std::vector<std::string> schemes,
                 std::function<void(std::optional<Json>)> done);
/// Fetches the picture at `url` (see PictureFetcher); `done` gets its file, or "" when there is
/// none. Nothing at all when there is no PictureFetcher.
void GetPicture(Runtime& runtime, const std::string& url, std::vector<std::string> schemes,
                std::function<void(const std::string& file)> done);

/// "market://details?id=" + `storeId` + the referrer of a promotion: utm_source `source`,
/// utm_medium "click", then utm_campaign twice, `campaign` (the promoting game) and `placement`.
std::string StoreLink(const std::string& storeId, const std::string& source,
                      const std::string& campaign, const std::string& placement);
/// Opens `url` through LinksManager (nothing without one).
void Open(const std::string& url);

}  // namespace promo_source
}  // namespace wr
