/*
 * Turns each event into one timestamped record, writes it to the local log as a JSON line and,
 * with a collector configured, queues it for export. Advance and Flush only drive that exporter,
 * so without one they do nothing.
 */
#include "platform/services/Analytics.h"

#include "platform/net/HttpClient.h"

namespace wr {

Analytics::Analytics(Clock& clock, std::filesystem::path logDir, HttpClient* client,
                     const std::string& collectorUrl)
    : clock_(clock), log_(std::move(logDir)) {
    if (client && !collectorUrl.empty())
        exporter_ = std::make_unique<OtlpExporter>(*client, collectorUrl);
}

void Analytics::LogEvent(const std::string& name, Attributes attributes) {
    if (!enabled_) return;
    EventRecord record;
    record.timeUnixNano = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(clock_.Now().time_since_epoch())
            .count());
    record.name = name;
    record.attributes = std::move(attributes);
    log_.Append(record.ToJsonLine());
    // The record is moved away here, so its JSON line has to be written first.
    if (exporter_) exporter_->Enqueue(std::move(record));
}

void Analytics::Advance(double /*gameDelta*/, double realDelta) {
    if (exporter_) exporter_->Advance(realDelta);
}

void Analytics::Flush(std::chrono::milliseconds limit) {
    if (exporter_) exporter_->Flush(limit);
}

}  // namespace wr
