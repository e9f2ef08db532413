/*
 * Queues events and posts them to a collector, one batch at a time. Enqueue fills the queue, and
 * Advance counts down the wait and calls Send with the front of the queue. The events stay queued
 * until the answer arrives: success erases them, failure leaves them and sets a longer wait.
 * inFlight_ and droppedSent_ remember what the batch covered, because the queue and the drop count
 * can change meanwhile.
 */
#include "platform/services/OtlpExporter.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/net/HttpClient.h"

namespace wr {

namespace {

constexpr int kSeverityInfo = 9;
constexpr size_t kMaxAnswerBytes = 64 * 1024;

// nlohmann::json reads a brace list of pairs that each start with a string as an object, so this
// gives {"key": ..., "value": {"stringValue": ...}}.
Json StringAttribute(const std::string& key, const std::string& value) {
    return {{"key", key}, {"value", {{"stringValue", value}}}};
}

}  // namespace

OtlpExporter::OtlpExporter(HttpClient& client, std::string collectorUrl)
    : client_(client), self_(std::make_shared<OtlpExporter*>(this)) {
    while (!collectorUrl.empty() && collectorUrl.back() == '/') collectorUrl.pop_back();
    endpoint_ = collectorUrl + "/v1/logs";
}

std::string OtlpExporter::Batch(const std::vector<EventRecord>& records, size_t dropped) {
    Json logs = Json::array();
    for (const EventRecord& r : records) {
        Json attributes = Json::array({StringAttribute("event.name", r.name)});
        for (const auto& [key, value] : r.attributes)
            attributes.push_back(StringAttribute(key, value));
        // 64-bit integers are strings in OTLP's JSON form, hence to_string here and for intValue
        // below.
        logs.push_back({{"timeUnixNano", std::to_string(r.timeUnixNano)},
                        {"severityNumber", kSeverityInfo},
                        {"severityText", "INFO"},
                        {"body", {{"stringValue", r.name}}},
                        {"attributes", std::move(attributes)}});
    }
    Json scope = {
        {"name", "wobbleroot"},
        {"version", WR_VERSION},
        {"attributes", Json::array({{{"key", "wobbleroot.dropped_events"},
                                     {"value", {{"intValue", std::to_string(dropped)}}}}})}};
    Json resource = {{"attributes", Json::array({StringAttribute("service.name", "wobbleroot"),
                                                 StringAttribute("service.version", WR_VERSION)})}};
    Json body = {
        {"resourceLogs",
         Json::array({{{"resource", std::move(resource)},
                       {"scopeLogs", Json::array({{{"scope", std::move(scope)},
                                                   {"logRecords", std::move(logs)}}})}}})}};
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void OtlpExporter::Enqueue(EventRecord record) {
    // If 3 of 500 events in flight are dropped here, inFlight_ falls to 497, so a success does not
    // erase 3 events that were never sent.
    if (queue_.size() >= kQueueBound) {
        queue_.pop_front();
        ++dropped_;
        if (inFlight_ > 0) --inFlight_;  // that one is already on its way, or lost with it
    }
    queue_.push_back(std::move(record));
}

void OtlpExporter::Send(size_t count) {
    std::vector<EventRecord> batch(queue_.begin(), queue_.begin() + static_cast<long>(count));
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = endpoint_;
    request.schemes = {"https", "http"};
    request.maxBytes = kMaxAnswerBytes;
    request.headers = {"Content-Type: application/json"};
    request.body = Batch(batch, dropped_);
    // Set before the request is handed over, so the callback finds this batch's state whenever it
    // runs.
    sending_ = true;
    inFlight_ = count;
    droppedSent_ = dropped_;
    // The callback holds only a weak pointer: self_ dies with the exporter, lock() then fails and
    // the answer is ignored.
    std::weak_ptr<OtlpExporter*> self = self_;
    client_.Send(std::move(request), [self](const HttpResponse& response) {
        const auto alive = self.lock();
        if (!alive) return;
        OtlpExporter& e = **alive;
        e.sending_ = false;
        if (response.ok) {
            e.queue_.erase(e.queue_.begin(), e.queue_.begin() + static_cast<long>(std::min(
                                                                    e.inFlight_, e.queue_.size())));
            // Takes off only the drops this batch reported; later ones wait for the next.
            e.dropped_ -= std::min(e.dropped_, e.droppedSent_);
            e.backoff_ = kFirstBackoff;
        } else {
            // The wait takes the current step before it doubles: 1, 2, 4, 8, 16, 32, then 60
            // seconds.
            e.wait_ = e.backoff_;
            e.backoff_ = std::min(kLastBackoff, e.backoff_ * 2);
        }
        e.inFlight_ = 0;
    });
}

void OtlpExporter::Advance(double realDelta) {
    wait_ = std::max(0.0, wait_ - realDelta);
    // One batch at a time, since a second would start at the same queue front and send the same
    // events twice.
    if (sending_ || wait_ > 0 || queue_.empty()) return;
    Send(std::min(queue_.size(), kBatchSize));
}

void OtlpExporter::Flush(std::chrono::milliseconds limit) {
    // Ignores both the back-off and kBatchSize: the whole queue goes as one request.
    if (!sending_ && !queue_.empty()) Send(queue_.size());
    client_.WaitIdle(limit);
}

}  // namespace wr
